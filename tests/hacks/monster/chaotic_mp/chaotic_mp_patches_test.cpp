// ChaoticMP+'s floor-start and new-turn patches through the driver against
// the simulated game, byte for byte: master-block sites, the dungeon state's
// words and bytes, the current block's section rows with the shop event, and
// the values redrawn on every new turn. Floors start with the floor's event
// draw already made and no event held unless a test sets one.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "game/data/dungeon_data.h"
#include "game/records/item_definition.h"
#include "game/records/monster.h"
#include "support/section_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// A word a row or the dungeon state keeps: the test's marker stays.
constexpr std::uint16_t K = 0xFFFF;
constexpr std::uint16_t kMarkerWord = 0x7777;
constexpr std::uint8_t kMarker = 0x77;

const Words kSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
const Words kSection3Fixed{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The floor's own pristine section-3 row.
const Words kOwnRow{};
const Words kSection4Shallow{8, K, K, K, K, K, K, 0, K, K, K, 16, 7, K, 0, 0, K};
const Words kSection4Middle{6, K, K, K, K, K, K, 0, K, K, K, 16, 4, K, 0, 0, K};
const Words kSection4Deep{6, K, K, K, K, K, K, 2, K, K, K, 16, 0, K, K, K, K};
const Words kSection4Default{6, K, K, K, K, K, K, 2, K, K, K, 16, 4, K, K, K, K};

const std::string kShopMessage = " [Event]店が出現";

constexpr std::uint32_t kMainA8B2 = 0xA8B2;
const Bytes kA8B2Game{0x33, 0x00, 0x56, 0x66, 0x10, 0x01, 0x00, 0x5C};
const Bytes kA8B2Fast{0x1F, 0xB0, 0x0A, 0x00, 0x01, 0x06, 0x06, 0x06};

class ChaoticMpPatches : public sim::ChaoticMpTest {
protected:
    ChaoticMpPatches() : chaotic(Play()) {}

    // A floor start whose event draw was made already, with the events given.
    void StartFloorHolding(std::uint16_t floor, std::array<std::int32_t, 3> events = {},
                           const std::vector<int>& draws = {}) {
        chaotic.eventFloor = floor;
        chaotic.eventIds = events;
        StartFloor(floor, draws);
    }

    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    Words StateWords350() {
        Words words;
        for (std::uint32_t k = 0; k < 8; ++k) words.push_back(Mem().U16(State() + 350 + 2 * k));
        return words;
    }
    // Every row of a section of the current block, 17 words each.
    std::vector<Words> Rows(game::DungeonSection section, int countIndex) {
        return sim::SectionRows(Mem(), section, countIndex, 17);
    }
    // Each row as `before` holds it with the words of `row` other than K over it.
    void ExpectRows(game::DungeonSection section, int countIndex, const Words& row, const std::vector<Words>& before) {
        SCOPED_TRACE("section " + std::to_string(section));
        const std::vector<Words> rows = Rows(section, countIndex);
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows.size(), before.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Words expected = row;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                if (expected[k] == K) expected[k] = before[i][k];
            }
            EXPECT_EQ(rows[i], expected) << "row " << i;
        }
    }
    // The floor's own pristine section-3 row; a floor past the dungeon's last
    // takes the last floor's.
    Words OwnSection3Row() {
        const game::GameSnapshot& s = game::TheGameSnapshot();
        const game::DungeonData& data = game::DungeonDataOf(s.dungeonType);
        const int floor = std::min<int>(s.floorIndex, data.lastFloor);
        const auto own = data.rowMaps[0].Row(
            static_cast<std::uint32_t>(data.floorMap.at(floor)[game::ParsedFloorRecord::kSection3Row]));
        return Words(own.begin(), own.end());
    }
    static Words Marked(Words words) {
        std::replace(words.begin(), words.end(), K, kMarkerWord);
        return words;
    }
    int ShopMessages() {
        return static_cast<int>(std::ranges::count(chaotic.eventMessages.messages, kShopMessage));
    }

    hacks::VeyraHackChaoticMP& chaotic;
};

// One site's bytes after a floor start; an empty list: not written.
struct SiteCase {
    std::uint16_t floor;
    std::uint32_t site;
    Bytes bytes;
};

TEST_F(ChaoticMpPatches, MasterBlockSitesByFloor) {
    const SiteCase cases[] = {
        // The floor-start variable (u16 big-endian) and the hero's limit.
        {5, 0xC72D4, {0x01, 0xC2}},
        {5, 0x2BBC1, {30}},
        // Technique values; F112's test is left as it is.
        {5, 0xB72FD, {255}},
        {5, 0xB8386, {255}},
        {5, 0xB7346, {255}},
        {5, 0xB7209, {255}},
        {5, 0xB840E, {255}},
        {5, 0xB71B1, {255}},
        {5, 0xB6B3C, {50}},
        {5, 0xE4D0, {}},
        {5, 0x2C785, {}},
        // Traps.
        {5, 0x8E0DD, {85}},
        {5, 0x8E0F0, {86}},
        {5, 0x8E0F4, {100}},
        {5, 0x8E1D5, {85}},
        {5, 0x8E1E8, {86}},
        {5, 0x8E1EC, {100}},
        // Items.
        {5, 0x77DE0, {}},
        {5, 0x77DF7, {100}},
        {93, 0x77C2F, {20}},
        {94, 0x77C2F, {30}},
        {5, 0x7A5DA, {65}},
        {5, 0x7A65F, {66}},
        {5, 0x7A662, {0, 100}},
        {5, 0x882CA, {85}},
        {5, 0x882E0, {86}},
        {5, 0x882E4, {100}},
        {5, 0x8868F, {83}},
        {5, 0x886C5, {84}},
        {5, 0x886C9, {10}},
        {5, 0x886D0, {166}},
        {5, 0x886D4, {10}},
        {5, 0x886E5, {88}},
        {5, 0x886E9, {0}},
        // Monster settings on both sides of floor 81.
        {80, 0x1000E, {40}},
        {80, 0x10018, {10}},
        {81, 0x1000E, {30}},
        {81, 0x10018, {1}},
        // Monster attacks on both sides of floor 65, and by band.
        {65, 0x164CB, {2, 54}},
        {66, 0x164CB, {2, 127}},
        {65, 0x1CEBB, {2}},
        {66, 0x1CEBB, {0}},
        {65, 0x1CEC0, {1}},
        {66, 0x1CEC0, {0}},
        {65, 0x1CECA, {4}},
        {66, 0x1CECA, {8}},
        {65, 0x1C965, {26}},
        {66, 0x1C965, {0}},
        {5, 0x26963, {10}},
        {5, 0x26957, {10}},
        {5, 0x2E206, {0x70, 0x02, 0x00, 0x69}},
        {5, 0x26199, {5}},
        {5, 0x261B0, {10}},
        {62, 0x261BD, {15}},
        {63, 0x261BD, {20}},
        {70, 0x261BD, {20}},
        {71, 0x261BD, {30}},
        {5, 0x3AB95, {70}},
        {5, 0x3AB99, {20}},
        {66, 0x39AD2, {10}},
        {67, 0x39AEA, {20}},
        {93, 0x39AF8, {20}},
        {94, 0x39AD2, {30}},
        // The floor-turn thresholds (u16 big-endian).
        {5, 0xC6E5F, {0x03, 0xE8}},
        {5, 0xC6E6D, {0x04, 0xE2}},
        {5, 0xC6E7B, {0x05, 0x78}},
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " site " + std::to_string(c.site));
        const Bytes untouched(c.bytes.empty() ? 3 : c.bytes.size(), kMarker);
        Mem().SetBytes(Block() + c.site, untouched);
        StartFloorHolding(c.floor);
        EXPECT_EQ(Data(c.site, static_cast<std::uint32_t>(untouched.size())), c.bytes.empty() ? untouched : c.bytes);
    }
}

TEST_F(ChaoticMpPatches, ThrownItemsAndMonsterCountByte) {
    StartFloorHolding(5);
    const std::pair<std::uint16_t, std::uint16_t> thrown[] = {{129, 18}, {130, 24}, {131, 30}, {132, 28},
                                                               {133, 22}, {142, 22}, {144, 18}};
    for (const auto& [kind, value] : thrown) {
        const auto entry = game::ItemDataEntryOf(kind);
        ASSERT_TRUE(entry) << kind;
        EXPECT_EQ(Mem().U16(Block() + entry->Value() + 32), value) << kind;
    }
    // The dungeon state's +450 by band.
    const std::pair<std::uint16_t, std::uint8_t> bands[] = {{24, 1}, {25, 10}, {35, 10}, {36, 15}, {70, 15}, {71, 17}};
    for (const auto& [floor, value] : bands) {
        StartFloorHolding(floor);
        EXPECT_EQ(Mem().U8(State() + 450), value) << floor;
    }
}

// The dungeon state's map words and the rows of sections 4 and 3 by floor.
TEST_F(ChaoticMpPatches, MapWordsAndRowsByFloor) {
    struct Case {
        std::uint16_t floor;
        Words state350;
        Words section4;
        Words section3;  // kOwnRow: the floor's own
    };
    const Case cases[] = {
        {1, {K, K, 5, 4, K, K, 2, 3}, kSection4Shallow, kSection3Row},
        {2, {K, K, 5, 4, K, K, 3, 3}, kSection4Shallow, kSection3Row},
        {3, {K, K, 5, 4, K, K, 4, 3}, kSection4Shallow, kSection3Row},
        {5, {K, K, 5, 4, K, K, 5, 3}, kSection4Shallow, kSection3Row},
        {8, {K, K, 5, 4, K, K, 6, 3}, kSection4Shallow, kSection3Row},
        {9, {K, K, 5, 4, K, K, 8, 9}, kSection4Shallow, kSection3Row},
        {20, {K, K, 5, 4, K, K, 8, 9}, kSection4Shallow, kSection3Row},
        {21, {K, K, 3, 4, K, K, 8, 9}, kSection4Middle, kSection3Row},
        {47, {K, K, 3, 4, K, K, 8, 9}, kSection4Middle, kSection3Fixed},
        {48, {K, K, 3, 4, K, K, 8, 9}, kSection4Middle, kSection3Row},
        {50, {K, K, 3, 4, K, K, 8, 9}, kSection4Middle, kSection3Row},
        {51, {K, K, 3, 4, 13, 8, 8, 9}, kSection4Default, kOwnRow},
        {69, {K, K, 3, 4, 13, 8, 8, 9}, kSection4Default, kOwnRow},
        {70, {K, K, 3, 4, 13, 8, 8, 9}, kSection4Deep, kOwnRow},
        {93, {K, K, 3, 4, 13, 8, 8, 9}, kSection4Deep, kOwnRow},
        {94, {15, 1, 3, 4, 16, 7, 8, 9}, kSection4Deep, kOwnRow},
        {99, {15, 1, 3, 4, 16, 7, 8, 9}, kSection4Deep, kOwnRow},
        {100, {K, K, 3, 4, 16, 7, 8, 9}, kSection4Default, kOwnRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Dungeon().Enter(c.floor);
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarkerWord);
        const std::vector<Words> section4 = Rows(game::kSection4, 2);
        const std::vector<Words> section3 = Rows(game::kSection3, 3);
        StartFloorHolding(c.floor);
        EXPECT_EQ(StateWords350(), Marked(c.state350));
        ExpectRows(game::kSection4, 2, c.section4, section4);
        ExpectRows(game::kSection3, 3, c.section3.empty() ? OwnSection3Row() : c.section3, section3);
    }
}

// Event 12 on floor 50: announced once, the shop words over the floor's row
// and section 3 fixed; a second floor start gives the same rows silently.
TEST_F(ChaoticMpPatches, ShopEventOnFloor50) {
    Dungeon().Enter(50);
    const std::vector<Words> section4 = Rows(game::kSection4, 2);
    const std::vector<Words> section3 = Rows(game::kSection3, 3);
    const Words shop{31, K, K, K, K, K, K, 0, K, K, K, 0, 4, K, 0, 0, K};
    for (const int start : {1, 2}) {
        SCOPED_TRACE("start " + std::to_string(start));
        if (start == 1) {
            StartFloorHolding(50, {7, 12, 0});
        } else {
            StartFloor(50);
        }
        EXPECT_EQ(ShopMessages(), 1);
        EXPECT_EQ(chaotic.eventUseCounts, (std::array<std::int32_t, 3>{0, 1, 0}));
        ExpectRows(game::kSection4, 2, shop, section4);
        ExpectRows(game::kSection3, 3, kSection3Fixed, section3);
    }

    // Drawn into the last slot on a deep floor: the deep row with the shop words.
    Dungeon().Enter(70);
    const std::vector<Words> deep4 = Rows(game::kSection4, 2);
    const std::vector<Words> deep3 = Rows(game::kSection3, 3);
    StartFloorHolding(70, {5, 0, 12});
    EXPECT_EQ(ShopMessages(), 2);
    ExpectRows(game::kSection4, 2, {31, K, K, K, K, K, K, 2, K, K, K, 0, 0, K, K, K, K}, deep4);
    ExpectRows(game::kSection3, 3, kSection3Fixed, deep3);
}

TEST_F(ChaoticMpPatches, FloorByte15AEFromTheDraw) {
    for (const auto& [draw, value] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{4, 2}}) {
        Mem().SetU8(State() + 430, 0);
        StartFloorHolding(21, {}, {draw});
        EXPECT_EQ(Mem().U8(State() + 430), value) << draw;
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// Both item operands take one draw of 1-50; the eight bytes at MAIN 0xA8B2
// are patched from 1,250 turns on or while event 7 is held, and written only
// when they change.
TEST_F(ChaoticMpPatches, NewTurnItemBytesAndHunger) {
    StartFloorHolding(30);
    NewTurn(1249, {0});
    EXPECT_EQ(Data(0x843F5), Bytes{1});
    EXPECT_EQ(Data(0x84514), Bytes{1});
    EXPECT_EQ(Data(kMainA8B2, 8), kA8B2Game);

    NewTurn(1250, {49});
    EXPECT_EQ(Data(0x843F5), Bytes{50});
    EXPECT_EQ(Data(0x84514), Bytes{50});
    EXPECT_EQ(Data(kMainA8B2, 8), kA8B2Fast);
    const std::vector<Write> again = NewTurn(1251, {49});
    const std::uint32_t a8b2 = Block().Value() + kMainA8B2;
    for (const Write& write : again) {
        EXPECT_FALSE(write.first < a8b2 + 8 && a8b2 < write.first + write.second.size()) << std::hex << write.first;
        EXPECT_NE(write.first, Block().Value() + 0x843F5);
    }

    chaotic.eventIds = {0, 0, 7};
    NewTurn(5);
    EXPECT_EQ(Data(kMainA8B2, 8), kA8B2Fast);
    chaotic.eventIds = {0, 0, 0};
    NewTurn(6);
    EXPECT_EQ(Data(kMainA8B2, 8), kA8B2Game);
}

// The watchdog's status entry points at the ninja family's data on a draw
// below 64 of 256, else at its own.
TEST_F(ChaoticMpPatches, WatchdogRedirect) {
    ASSERT_EQ(game::Monster(169).kind, 74);
    const std::uint32_t entry = 0x4D004 + 2 * 74;
    const auto pointsAt = [&](std::uint32_t data) {
        const auto relative = static_cast<std::uint16_t>(data - entry);
        return Bytes{static_cast<std::uint8_t>(relative & 0xFF), static_cast<std::uint8_t>(relative >> 8)};
    };
    StartFloorHolding(30);
    NewTurn(5, {0, 63});
    EXPECT_EQ(Data(entry, 2), pointsAt(0x52919));
    NewTurn(6, {0, 64});
    EXPECT_EQ(Data(entry, 2), pointsAt(0x501DB));
    NewTurn(7, {0, 256 + 63});
    EXPECT_EQ(Data(entry, 2), pointsAt(0x52919));
}

// The staff kinds of the two families, drawn from the floor's list each turn
// (every draw of turn t answers t).
TEST_F(ChaoticMpPatches, StaffKindsByFloor) {
    struct Case {
        std::uint16_t floor;
        std::vector<std::uint16_t> first;
        std::vector<std::uint16_t> second;
    };
    const Case cases[] = {
        {80, {369}, {377}},
        {81, {383, 374, 373}, {377, 362}},
        {93, {383, 374, 373}, {377, 362}},
        {94, {385, 370}, {377, 362}},
    };
    const auto wordAt = [&](std::uint32_t site) {
        const Bytes bytes = Data(site, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloorHolding(c.floor);
        std::vector<std::uint16_t> seenFirst;
        std::vector<std::uint16_t> seenSecond;
        for (std::uint16_t turn = 1; turn <= 6; ++turn) {
            NewTurn(turn, std::vector<int>(8, turn));
            seenFirst.push_back(wordAt(0x27551));
            seenSecond.push_back(wordAt(0x27ACA));
        }
        for (const std::vector<std::uint16_t>* seen : {&seenFirst, &seenSecond}) {
            const std::vector<std::uint16_t>& allowed = seen == &seenFirst ? c.first : c.second;
            for (const std::uint16_t kind : allowed) EXPECT_NE(std::ranges::count(*seen, kind), 0) << kind;
            for (const std::uint16_t kind : *seen) EXPECT_NE(std::ranges::count(allowed, kind), 0) << kind;
        }
    }
}

}  // namespace
