// The ShinsouMPI family's floor-start and new-turn patches through the
// driver against the simulated game, byte for byte in the master block, the
// dungeon state and the current block's sections, by variant and floor.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "smpi_pass.h"
#include "support/section_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

using Variant = sim::SmpiVariant;
constexpr Variant kNormal = Variant::kNormal;
constexpr Variant kEasy = Variant::kEasy;
constexpr Variant kHard = Variant::kHard;
constexpr Variant k106F = Variant::k106F;

const Words kSection4Row{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0};
const Words kSection4Special{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0};
const Words kSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
const Words kSection3Default{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// An empty list: the floor's own pristine section-3 row.
const Words kOwnRow{};

constexpr std::uint32_t kRankingText = 0xA4AFD;
constexpr std::uint32_t kRankingTextSize = 33;

class SmpiPatches : public sim::SmpiPass {
protected:
    void SelectVariant(Variant variant) { SelectedAs(variant); }
    void StartFloor(Variant variant, std::uint16_t floor, const std::vector<int>& draws = {}) {
        SelectVariant(variant);
        SmpiPass::StartFloor(floor, draws);
    }
    // A new turn on the floor entered last, with the draws given.
    void NewTurn(std::uint16_t turn, const std::vector<int>& draws) {
        SetTurns(turn);
        DriverTick(draws);
    }
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    Words StateWords(std::uint32_t offset, std::uint32_t count) {
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        Words words;
        for (std::uint32_t k = 0; k < count; ++k) words.push_back(Mem().U16((state + offset + 2 * k).Value()));
        return words;
    }
    void ExpectRows(game::DungeonSection section, int countIndex, const Words& row) {
        SCOPED_TRACE("section " + std::to_string(section));
        const std::vector<Words> rows = sim::SectionRows(Mem(), section, countIndex, static_cast<int>(row.size()));
        ASSERT_FALSE(rows.empty());
        for (const Words& held : rows) EXPECT_EQ(held, row);
    }
    static std::uint32_t TrapField10(std::uint16_t kind) {
        return game::TrapData::Pristine(kind).value().record.Value() + game::TrapData::kValue5.Offset();
    }
    // The current floor's own section-3 row of the pristine block.
    Words OwnSection3Row() {
        const game::GameSnapshot& s = game::TheGameSnapshot();
        const game::DungeonData& data = game::DungeonDataOf(s.dungeonType);
        const auto own = data.rowMaps[0].Row(
            static_cast<std::uint32_t>(data.floorMap.at(s.floorIndex)[game::ParsedFloorRecord::kSection3Row]));
        return Words(own.begin(), own.end());
    }
};

// One site's bytes after a floor start; an empty list: not written.
struct SiteCase {
    Variant variant;
    std::uint16_t floor;
    std::uint32_t site;
    Bytes bytes;
};
constexpr std::uint8_t kMarker = 0x77;

TEST_F(SmpiPatches, MasterBlockSitesByVariantAndFloor) {
    const SiteCase cases[] = {
        // The floor-start variable (u16 big-endian) and the hero's limits by variant.
        {kNormal, 10, 0xC72D4, {0x02, 0x58}},
        {kEasy, 10, 0xC72D4, {0x02, 0x8A}},
        {k106F, 10, 0xC72D4, {0x01, 0x5E}},
        {kHard, 10, 0x2BBC1, {20}},
        {kEasy, 10, 0x2BBC1, {30}},
        {kHard, 10, 0x2BE71, {0x00, 0xC3, 0x50}},
        {kNormal, 10, 0x2BE71, {0x01, 0x86, 0xA0}},
        {kEasy, 10, 0x2BE71, {}},
        // Hard's trap sites by band; the mild variants leave them.
        {kHard, 33, 0x8AC3A, {30}},
        {kHard, 34, 0x8AC3A, {50}},
        {kHard, 66, 0x8E32E, {50}},
        {kHard, 67, 0x8E32E, {100}},
        {k106F, 5000, 0x8AC3A, {100}},
        {kNormal, 67, 0x8AC3A, {}},
        // Hard's item sites on both sides of floor 50.
        {kHard, 50, 0x77C8D, {25}},
        {kHard, 50, 0x77CA8, {10}},
        {kHard, 50, 0x881D9, {20}},
        {kHard, 50, 0x84207, {20}},
        {kHard, 51, 0x77CA4, {154}},
        {kHard, 51, 0x77CA8, {255}},
        {kHard, 51, 0x881D9, {255}},
        {kHard, 51, 0x84203, {154}},
        {kHard, 51, 0x84207, {255}},
        {kNormal, 51, 0x77CA8, {}},
        // The item grade, the counts by variant and the deep value.
        {kHard, 93, 0x77C2F, {30}},
        {kHard, 94, 0x77C2F, {50}},
        {kEasy, 94, 0x77C2F, {20}},
        {kNormal, 5, 0x7A5DA, {65}},
        {kNormal, 5, 0x7A662, {0, 20}},
        {kHard, 5, 0x7A663, {10}},
        {kNormal, 93, 0x886E9, {25}},
        {kNormal, 94, 0x886E9, {50}},
        {kEasy, 93, 0x886E9, {10}},
        {kEasy, 94, 0x886E9, {25}},
        {kHard, 93, 0x886E9, {50}},
        {k106F, 94, 0x886E9, {255}},
        {kEasy, 5, 0x886C9, {0}},
        {kEasy, 5, 0x886D0, {84}},
        {kEasy, 5, 0x77DF7, {255}},
        {kHard, 5, 0x77DF7, {100}},
        // The monster attacks on both sides of floor 65, in every variant.
        {kEasy, 65, 0x164CB, {2, 54}},
        {kEasy, 66, 0x164CB, {2, 127}},
        {kNormal, 65, 0x1C965, {26}},
        {kNormal, 66, 0x1C965, {0}},
        {kHard, 65, 0x1CEC0, {1}},
        {kHard, 66, 0x1CEBB, {0}},
        {kHard, 66, 0x1CECA, {8}},
        {kNormal, 5, 0x2E206, {112, 2, 0, 105}},
        {kNormal, 5, 0x37090, {0}},
        {kNormal, 5, 0x3714B, {0}},
        {kNormal, 5, 0x26957, {10}},
        // The third value of the 26199 chain.
        {kNormal, 62, 0x261BD, {15}},
        {kNormal, 63, 0x261BD, {20}},
        {kEasy, 70, 0x261BD, {20}},
        {kHard, 71, 0x261BD, {30}},
        // The monster grades through the family's slots.
        {kNormal, 34, 0x3AB99, {20}},
        {kHard, 34, 0x3AB99, {30}},
        {kEasy, 67, 0x39AF8, {15}},
        {k106F, 94, 0x39AD2, {50}},
        // 106F's goal byte, not in the others.
        {k106F, 5, 0xDF6A, {106}},
        {kHard, 5, 0xDF6A, {}},
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(std::string(sim::SmpiVariantName(c.variant)) + " floor " + std::to_string(c.floor) + " site " +
                     std::to_string(c.site));
        const Bytes untouched(c.bytes.empty() ? 3 : c.bytes.size(), kMarker);
        Mem().SetBytes(Block() + c.site, untouched);
        StartFloor(c.variant, c.floor);
        EXPECT_EQ(Data(c.site, static_cast<std::uint32_t>(untouched.size())), c.bytes.empty() ? untouched : c.bytes);
    }
}

TEST_F(SmpiPatches, TrapsField10InEveryVariant) {
    for (const Variant variant : {kNormal, kEasy, kHard, k106F}) {
        SCOPED_TRACE(sim::SmpiVariantName(variant));
        for (const std::uint16_t kind : {17, 32, 18, 19}) Mem().SetU16(Block() + TrapField10(kind), 7);
        StartFloor(variant, 20);
        for (const std::uint16_t kind : {17, 32, 18}) EXPECT_EQ(Mem().U16(Block() + TrapField10(kind)), 100) << kind;
        EXPECT_EQ(Mem().U16(Block() + TrapField10(19)), 7);
    }
}

// Section rows and map words: the special floors (Easy 47-49, the others
// 47), the fixed section-3 rows of floors 1-8, and Hard's deep rows.
TEST_F(SmpiPatches, MapRowsByVariantAndFloor) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        Words section4;
        Words section3;  // kOwnRow: the floor's own
        Words state350;
    };
    const Case cases[] = {
        {kNormal, 8, kSection4Row, kSection3Row, {0xFFFF, 0xFFFF, 4, 4, 0xFFFF, 0xFFFF, 6, 3}},
        {kNormal, 9, kSection4Row, kOwnRow, {0xFFFF, 0xFFFF, 3, 4, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
        {kNormal, 47, kSection4Special, kSection3Default, {}},
        {kNormal, 48, kSection4Row, kOwnRow, {}},
        {kEasy, 47, kSection4Special, kSection3Default, {}},
        {kEasy, 48, kSection4Special, kSection3Default, {}},
        {kEasy, 49, kSection4Special, kSection3Default, {0xFFFF, 0xFFFF, 3, 3, 0xFFFF, 0xFFFF, 8, 5}},
        {kEasy, 50, kSection4Row, kOwnRow, {}},
        {kEasy, 12, kSection4Row, kOwnRow, {0xFFFF, 0xFFFF, 4, 3, 0xFFFF, 0xFFFF, 5, 5}},
        {kHard, 47, kSection4Special, kSection3Default, {}},
        {kHard, 48, kSection4Row, kOwnRow, {}},
        {kHard, 1, kSection4Row, kSection3Row, {0xFFFF, 0xFFFF, 4, 3, 8, 5, 2, 4}},
        {kHard, 93, kSection4Row, kOwnRow, {0xFFFF, 0xFFFF, 3, 3, 14, 8, 15, 11}},
        {k106F, 94,
         {6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 0, 0, 2, 2, 0},
         {200, 0, 0, 0, 10, 10, 10, 10, 3, 1, 0, 0, 0, 0, 5, 4, 2},
         {15, 1, 5, 3, 16, 8, 20, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sim::SmpiVariantName(c.variant)) + " floor " + std::to_string(c.floor));
        // Keep-words show as the marker the test leaves in the state.
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        for (std::uint32_t k = 0; k < 10; ++k) Mem().SetU16((state + 350 + 2 * k).Value(), 0xFFFF);
        Mem().SetU16((state + 440).Value(), 0x1234);
        Mem().SetU16((state + 442).Value(), 0x5678);
        StartFloor(c.variant, c.floor);
        ExpectRows(game::kSection4, 2, c.section4);
        ExpectRows(game::kSection3, 3, c.section3.empty() ? OwnSection3Row() : c.section3);
        if (!c.state350.empty()) {
            EXPECT_EQ(StateWords(350, 8), c.state350);
        }
        const bool deepHard = (c.variant == kHard || c.variant == k106F) && c.floor >= 94;
        EXPECT_EQ(StateWords(440, 2), (Words{0x1234, static_cast<std::uint16_t>(deepHard ? 1 : 0x5678)}));
    }
}

TEST_F(SmpiPatches, HardsItemWeightsAndTheMildVariantsKeepTheGames) {
    StartFloor(kHard, 93);
    ExpectRows(game::kItemWeightSection, 0, {15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0});
    StartFloor(kHard, 94);
    ExpectRows(game::kItemWeightSection, 0, {1, 1, 1, 2, 1, 1, 2, 1, 0, 2, 1, 0, 10, 0, 0});
    for (const Variant variant : {kNormal, kEasy}) {
        SCOPED_TRACE(sim::SmpiVariantName(variant));
        SelectVariant(variant);
        dungeon.Enter(94);
        const std::vector<Words> own = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        StartFloor(variant, 94);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15), own);
    }
}

TEST_F(SmpiPatches, MonsterSettingBytesByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte430;
        int byte450;  // -1: not written
    };
    const Case cases[] = {{0, 3, -1}, {1, 1, 1}, {24, 1, 1}, {25, 1, 10}, {33, 1, 10}, {34, 2, 10},
                          {36, 2, 15}, {66, 2, 15}, {67, 3, 15}, {70, 3, 15}, {71, 3, 17}};
    const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Mem().SetU8((state + 450).Value(), 0x42);
        StartFloor(kEasy, c.floor);
        EXPECT_EQ(Mem().U8((state + 430).Value()), c.byte430);
        EXPECT_EQ(Mem().U8((state + 450).Value()), c.byte450 < 0 ? 0x42 : c.byte450);
    }
}

// The patches follow the floor number (+336), which runs one ahead of the
// current floor (+340) while the next floor is prepared.
TEST_F(SmpiPatches, FloorNumberNotCurrentFloorChoosesTheBand) {
    const game::GameAddress current =
        game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kCurrentFloor.Offset();
    struct Case {
        std::uint16_t floorNumber, currentFloor;
        std::uint8_t trapByte;
    };
    for (const Case& c : {Case{67, 66, 100}, Case{66, 67, 50}}) {
        SCOPED_TRACE(c.floorNumber);
        SelectVariant(kHard);
        OnFloor(c.floorNumber, 0);
        Mem().SetU16(current, c.currentFloor);
        DriverTick();
        EXPECT_EQ(Data(0x8AC3A), Bytes{c.trapByte});
    }
}

// Hard's deep floors draw new trap values every turn; the next floor start
// writes the game's bytes back. Each draw of 0 to 5 is added to the last byte.
TEST_F(SmpiPatches, HardsTrapDrawsFromFloor67AndTheNextFloorStartRestores) {
    const Bytes pristine1{34, 164, 176, 1};
    StartFloor(kHard, 66);
    NewTurn(2, {5, 5, 5});
    EXPECT_EQ(Data(0x8BD61, 1), Bytes{34});
    EXPECT_EQ((Bytes{Data(0x8BD77)[0], Data(0x8BD78)[0]}), (Bytes{176, 1}));

    for (const int r : {0, 5}) {
        SCOPED_TRACE(r);
        StartFloor(kHard, 67);
        EXPECT_EQ((Bytes{Data(0x8BD61)[0], Data(0x8BD74)[0], Data(0x8BD77)[0], Data(0x8BD78)[0]}), pristine1);
        EXPECT_EQ((Bytes{Data(0x8BF03)[0], Data(0x8BF16)[0], Data(0x8BEFC)[0], Data(0x8CEBD)[0]}),
                  (Bytes{30, 159, 5, 10}));
        NewTurn(2, {r, 5 - r, r});
        EXPECT_EQ((Bytes{Data(0x8BD61)[0], Data(0x8BD74)[0], Data(0x8BD77)[0], Data(0x8BD78)[0]}),
                  (Bytes{34, 164, 0, static_cast<std::uint8_t>(10 + r)}));
        EXPECT_EQ((Bytes{Data(0x8BF03)[0], Data(0x8BF16)[0], Data(0x8BEFC)[0]}),
                  (Bytes{30, 159, static_cast<std::uint8_t>(10 - r)}));
        EXPECT_EQ(Data(0x8CEBD), Bytes{static_cast<std::uint8_t>(10 + r)});
    }
    StartFloor(kHard, 68);
    EXPECT_EQ((Bytes{Data(0x8BD61)[0], Data(0x8BD74)[0], Data(0x8BD77)[0], Data(0x8BD78)[0]}), pristine1);
    EXPECT_EQ(Data(0x8CEBD), Bytes{10});
}

// Every variant draws both item sites from 1 to 50; Hard's deep floors draw
// the second group, shallower ones write its game's bytes.
TEST_F(SmpiPatches, ItemDrawsEveryTurnAtBothEnds) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint8_t drawn;
        Bytes group;  // 0x7B818, 0x7B8BA, 0x7B8BD, 0x7B8BE; empty: not written
    };
    const Case cases[] = {
        {kNormal, 80, {0}, 1, {}},
        {kEasy, 80, {49}, 50, {}},
        {kHard, 66, {49}, 50, {30, 159, 176, 1}},
        {kHard, 67, {49, 3, 3, 0, 5}, 1, {30, 159, 0, 10}},
        {k106F, 99, {2, 2, 2, 0, 0}, 1, {30, 159, 0, 5}},
    };
    constexpr std::uint32_t kGroup[] = {0x7B818, 0x7B8BA, 0x7B8BD, 0x7B8BE};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sim::SmpiVariantName(c.variant)) + " floor " + std::to_string(c.floor));
        StartFloor(c.variant, c.floor);
        for (const std::uint32_t site : kGroup) Mem().SetU8((Block() + site).Value(), kMarker);
        NewTurn(2, c.draws);
        EXPECT_EQ((Bytes{Data(0x843F5)[0], Data(0x84514)[0]}), (Bytes{c.drawn, c.drawn}));
        Bytes group;
        for (const std::uint32_t site : kGroup) group.push_back(Data(site)[0]);
        EXPECT_EQ(group, c.group.empty() ? Bytes(4, kMarker) : c.group);
    }
}

TEST_F(SmpiPatches, StaffKindsDrawnEveryTurnByFloorBand) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t level3;  // the second kind of the list
        std::uint16_t second;  // the first kind of the list
    };
    const Case cases[] = {{81, 381, 377}, {82, 373, 362}, {93, 373, 362}, {94, 385, 362}};
    const auto U16 = [&](std::uint32_t site) {
        const Bytes b = Data(site, 2);
        return static_cast<std::uint16_t>(b[0] << 8 | b[1]);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(kNormal, c.floor);
        // Draws: the item sites, then one pick of each list.
        NewTurn(2, {0, 1, 0});
        EXPECT_EQ(U16(0x27551), c.level3);
        EXPECT_EQ(U16(0x27ACA), c.second);
    }
}

// 106F's goal: the ranking text on floors 105 and 106 (33 bytes, the byte
// after it untouched), the script range and the section-9 entry, which a
// block without a known section 9 does not get.
TEST_F(SmpiPatches, Goal106FTextsAndSection9) {
    const std::string clear = std::string("SMPIH 106F クリア！") + std::string(14, ' ');
    const std::string pristine = "持ち帰りの巻物をよんで 戻ってきた";
    ASSERT_EQ(clear.size(), kRankingTextSize);
    const auto Text = [&] {
        const Bytes b = Data(kRankingText, kRankingTextSize);
        return std::string(b.begin(), b.end());
    };
    const std::uint8_t after = Data(kRankingText + kRankingTextSize)[0];

    StartFloor(k106F, 106);
    EXPECT_EQ(Text(), clear);
    EXPECT_EQ(Data(kRankingText + kRankingTextSize)[0], after);
    EXPECT_EQ(Data(0xDF6A), Bytes{106});
    EXPECT_EQ(Data(0x1931E, 17),
              (Bytes{0x1F, 0xB0, 0x05, 0x01, 0x00, 0xD8, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
    const game::GameAddress section9 = game::TheGameSnapshot().dungeonSections[game::kMapVariantSection];
    EXPECT_EQ(Mem().Bytes(section9 + 30, 4), (Bytes{10, 0, 24, 11}));

    StartFloor(k106F, 105);
    EXPECT_EQ(Text(), pristine);
    EXPECT_EQ(Data(kRankingText + kRankingTextSize)[0], after);

    // Hard gets none of it; the block's own bytes stay (each entry places the block anew).
    const std::uint32_t entryOffset = (section9 + 30) - game::TheGameSnapshot().dungeonSections[0];
    const Bytes blocks(dungeon.Block().begin() + entryOffset, dungeon.Block().begin() + entryOffset + 4);
    ASSERT_NE(blocks, (Bytes{10, 0, 24, 11}));
    Mem().SetU8((Block() + 0xDF6A).Value(), 100);
    StartFloor(kHard, 106);
    EXPECT_EQ(Mem().Bytes(section9 + 30, 4), blocks);
    EXPECT_EQ(Data(0xDF6A), Bytes{100});

    // Section 9 not known: the rest is written.
    SelectVariant(k106F);
    dungeon.Enter(106);
    SetTurns(0);
    RunDrawing({}, [&] {
        game::TheGameSnapshot().dungeonSections[game::kMapVariantSection] = game::GameAddress{};
        Current().Update();
    });
    EXPECT_EQ(Mem().Bytes(section9 + 30, 4), blocks);
    EXPECT_EQ(Data(0xDF6A), Bytes{106});
    EXPECT_EQ(Text(), clear);
}

}  // namespace
