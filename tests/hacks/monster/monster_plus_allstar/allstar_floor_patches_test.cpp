// MonsterPlusAllstar's floor-start patches through the driver's floor start
// against the simulated game: item weights and blessing bytes, the floor's
// count pairs, the section rows by golden-room state, script operands and
// the dungeon without a floor table.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "allstar_pass.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "support/section_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// A section-3 row of seventeen words that several floors share: found floor 17 and ordinary floors
// 42 and 47. Other floors change single words of it, as floor 95 does with 3 instead of 0 in word
// 9.
const Words kSection3Normal{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
// Differs from the values the tests expect a patch to write at +428 (500, 700, 1000, 2600), so
// reading it back after a tick shows the word was left alone.
constexpr std::uint16_t kWord428Before = 0x1234;

// Starts a floor, lets the driver tick once, then compares what the state record and the dungeon
// block hold with literal rows. Call StartFloor before PairsWith, since it fills the pristine
// pairs that the expectations are built on.
class AllstarFloorPatches : public sim::AllstarDeepPass {
protected:
    // A floor start on `floor` through the driver, the found flag as given.
    void StartFloor(std::uint16_t floor, bool found, const std::vector<int>& draws = {}) {
        Hack();
        SetFound(found);
        dungeon.Enter(floor);
        SetTurns(0);
        // Planted before the tick, so a floor that writes the word can be told from one that skips
        // it.
        Mem().SetU16((State() + 428).Value(), kWord428Before);
        // Read after entering the floor and before the tick, so the pairs are those of this floor
        // as they stand ahead of the driver's patches.
        pristinePairs = game::FloorCountPairs::Read();
        DriverTick(draws);
    }
    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    // The offset counts bytes and the count counts words: StateWords(350, 8) reads +350, +352 and
    // so on up to +364.
    Words StateWords(std::uint32_t offset, std::uint32_t count) {
        Words words;
        for (std::uint32_t k = 0; k < count; ++k) words.push_back(Mem().U16((State() + offset + 2 * k).Value()));
        return words;
    }
    // The four count pairs at +350 as the eight words the game holds.
    Words Pairs() { return StateWords(350, 8); }
    // The pristine pairs with the named ones replaced.
    Words PairsWith(std::initializer_list<std::pair<int, std::pair<std::uint16_t, std::uint16_t>>> pairs) {
        // The pristine pairs are bytes while the state holds words, so the range constructor
        // widens each byte. Replacing pair 2 then changes words 4 and 5, and pairs not named stay
        // pristine.
        Words words(pristinePairs.begin(), pristinePairs.end());
        for (const auto& [index, pair] : pairs) {
            words[2 * static_cast<std::size_t>(index)] = pair.first;
            words[2 * static_cast<std::size_t>(index) + 1] = pair.second;
        }
        return words;
    }
    // Rows 0 .. d of a section's row table of the current type.
    std::vector<Words> Rows(game::DungeonSection section, int countIndex, int words) {
        return sim::SectionRows(Mem(), section, countIndex, words);
    }
    // The length of the expected row also sets how many words are read from each held row.
    void ExpectRows(game::DungeonSection section, int countIndex, const Words& row) {
        SCOPED_TRACE("section " + std::to_string(section));
        const std::vector<Words> rows = Rows(section, countIndex, static_cast<int>(row.size()));
        // With no rows the loop below would compare nothing and pass. The assertion leaves only
        // this helper; the calling test goes on.
        ASSERT_FALSE(rows.empty());
        for (const Words& held : rows) EXPECT_EQ(held, row);
    }
    void ExpectWeights(const Words& weights) { ExpectRows(game::kItemWeightSection, 0, weights); }
    void ExpectSection4(const Words& row) { ExpectRows(game::kSection4, 2, row); }
    void ExpectSection3(const Words& row) { ExpectRows(game::kSection3, 3, row); }
    // Thirty bytes from +398 end just before the word at +428, so the two checks do not overlap.
    Bytes BlessCurse() { return Mem().Bytes(State() + 398, 30); }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }

    // Zero until StartFloor fills it, and replaced by each further start.
    std::array<std::uint8_t, game::kFloorRecordCountPairsSize> pristinePairs{};
};

Words Zeros(std::size_t count) { return Words(count, 0); }

TEST_F(AllstarFloorPatches, LastTreasureFloorAfterTheRoomWasFound) {
    StartFloor(20, true);
    ASSERT_TRUE(Hack().IsLastTreasureFloor());
    ExpectWeights({80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(BlessCurse(), Bytes(30, 0));
    // Pair 0 is not named, so it is expected to keep its pristine value while the other three are
    // cut down.
    EXPECT_EQ(Pairs(), PairsWith({{1, {1, 0}}, {2, {0, 0}}, {3, {0, 0}}}));
    EXPECT_EQ(StateWords(428, 1), Words{kWord428Before});
    ExpectSection4(Zeros(17));
    Words section3 = Zeros(17);
    // On this floor the whole weight of the row sits in word 13, where the normal row has its 200
    // in word 0.
    section3[13] = 200;
    ExpectSection3(section3);
    // The treasure floors' record byte stops before the last one.
    const game::GameAddress block = game::TheGameSnapshot().dungeonSections[0];
    // Record 50 serves as the sample. Floor 17 shows 84 in the same byte once the room is found
    // and 83 before that.
    EXPECT_EQ(Mem().U8((block + game::kDungeonFloorTableOffset + game::kDungeonFloorRecordSize * 50).Value()), 83);
}

TEST_F(AllstarFloorPatches, TreasureFloorAfterTheRoomWasFound) {
    StartFloor(17, true);
    ASSERT_TRUE(Hack().IsTreasureFloor());
    // Unlike floor 20, which leaves only word 0, this floor also keeps a weight of 20 in word 12.
    ExpectWeights({80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0});
    EXPECT_EQ(Pairs(), PairsWith({{1, {5, 2}}, {2, {8, 8}}, {3, {8, 8}}}));
    EXPECT_EQ(StateWords(428, 1), Words{2600});
    ExpectSection4(Zeros(17));
    ExpectSection3(kSection3Normal);
    // Byte 0 of every floor record the block holds.
    const game::GameAddress block = game::TheGameSnapshot().dungeonSections[0];
    const std::uint8_t records = Mem().U8((block + game::kDungeonFloorCountOffset).Value());
    // Record 99 is the last one read below, and indexes start at 0, so the block must hold at
    // least 100 records.
    ASSERT_GT(records, 99);
    for (std::uint32_t n = 1; n <= 99; ++n) {
        EXPECT_EQ(Mem().U8((block + game::kDungeonFloorTableOffset + game::kDungeonFloorRecordSize * n).Value()), 84)
            << n;
    }
    // Not yet found: an ordinary floor.
    StartFloor(17, false);
    // The second start is on the same floor with the flag cleared, so this also shows that the 84
    // of the first start does not carry over.
    EXPECT_EQ(Mem().U8((block + game::kDungeonFloorTableOffset + game::kDungeonFloorRecordSize * 50).Value()), 83);
}

TEST_F(AllstarFloorPatches, SearchFloorClearsSectionValuesFoundOrNot) {
    for (const bool found : {false, true}) {
        SCOPED_TRACE(found);
        StartFloor(13, found);
        // The found flag must make no difference here. Word 8 is 0, where the ordinary floors
        // tested below hold 6.
        ExpectSection4({9, 3, 1, 4, 4, 1, 2, 0, 0, 4, 2, 16, 3, 0, 2, 2, 0});
        // Against the normal row, words 1, 11, 12 and 13 are cleared.
        ExpectSection3({200, 0, 4, 4, 10, 10, 10, 10, 3, 0, 3, 0, 0, 0, 10, 4, 4});
    }
}

TEST_F(AllstarFloorPatches, SectionRowsOfOrdinaryFloorBands) {
    struct Case {
        std::uint16_t floor;
        Words section4;
        Words section3;
    };
    // One floor from each band. In section 4 the 31 sits in word 7 on floor 42 and in word 15 on
    // floor 47, and floor 52 clears words 2, 14 and 15. In section 3 floor 52 clears words 1 and
    // 2.
    const Case cases[] = {
        {42, {6, 3, 1, 4, 4, 1, 2, 31, 6, 4, 2, 16, 3, 0, 2, 2, 0}, kSection3Normal},
        {47, {6, 3, 1, 4, 4, 1, 2, 0, 6, 4, 2, 16, 3, 0, 2, 31, 0}, kSection3Normal},
        {52, {6, 3, 0, 4, 4, 1, 2, 0, 6, 4, 2, 16, 3, 0, 0, 0, 0},
         {200, 0, 0, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4}},
        {95, {2, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0},
         {200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor, false);
        ExpectSection4(c.section4);
        ExpectSection3(c.section3);
    }
}

TEST_F(AllstarFloorPatches, CountPairsAndWord428OfOrdinaryFloors) {
    using Pair = std::pair<std::uint16_t, std::uint16_t>;
    struct Case {
        std::uint16_t floor;
        Pair p0;  // {0xFFFF, 0}: pristine
        Pair p1, p2, p3;
        std::uint16_t word428;
    };
    // Pristine pairs are widened bytes and cannot reach 0xFFFF, so this marker cannot be mistaken
    // for a real expectation.
    constexpr Pair kPristine{0xFFFF, 0};
    // Floors 30 and 31 sit on both sides of a step: pair 1 goes from {5, 2} to {4, 2}, pair 2 from
    // {8, 8} to {14, 7}, and the word at +428 from 500 to 700. Pair 0 is replaced only on floors
    // 85 and 95.
    const Case cases[] = {
        {2, kPristine, {6, 2}, {8, 8}, {8, 8}, 500},       {10, kPristine, {5, 2}, {8, 8}, {8, 8}, 500},
        {30, kPristine, {5, 2}, {8, 8}, {8, 8}, 500},      {31, kPristine, {4, 2}, {14, 7}, {10, 10}, 700},
        {65, kPristine, {4, 2}, {16, 8}, {10, 10}, 1000},  {75, kPristine, {4, 2}, {22, 3}, {10, 10}, 1000},
        {85, {8, 7}, {4, 2}, {25, 5}, {12, 10}, 1000},     {95, {8, 7}, {4, 2}, {25, 5}, {15, 10}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor, false);
        // Treasure floors get other values, such as 2600 at +428, so a floor listed here by
        // mistake stops the test at once.
        ASSERT_FALSE(Hack().IsTreasureFloor());
        Words expected = PairsWith({{1, c.p1}, {2, c.p2}, {3, c.p3}});
        if (c.p0 != kPristine) expected = PairsWith({{0, c.p0}, {1, c.p1}, {2, c.p2}, {3, c.p3}});
        EXPECT_EQ(Pairs(), expected);
        EXPECT_EQ(StateWords(428, 1), Words{c.word428});
    }
}

TEST_F(AllstarFloorPatches, DeepFloorsTakeOtherScriptOperands) {
    struct Case {
        std::uint16_t floor;
        Bytes chr2B520;
        Bytes ff79;
    };
    const Case cases[] = {
        {80, {0x1A, 0xB0, 0x02, 0x52, 0x00, 0x08}, {35, 35, 35}},
        {83, {0x1F, 0xB0, 0x02, 0x00, 0x01, 0x06}, {100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor, false);
        EXPECT_EQ(Data(0x2B520, 6), c.chr2B520);
        // Three single bytes from separate places in the block are gathered into one value,
        // because they are expected to change together: 35 on floor 80, 100 on floor 83.
        EXPECT_EQ((Bytes{Data(0xFF79, 1)[0], Data(0x11F79, 1)[0], Data(0x1246E, 1)[0]}), c.ff79);
    }
}

// The section-9 map variant: a uniform one of ten, then 31 by one draw of
// ten, then on floors 61-65 29 by one draw of a hundred below 50.
TEST_F(AllstarFloorPatches, MapVariantDraws) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;  // the variant, the draws of 31 and 29, the section-14 id
        std::uint8_t variant;
    };
    // Draw 10 wraps round to variant 24 and draw 3 gives 27. A second draw of 0 turns the variant
    // into 31, while 1 keeps it. On floor 63 a third draw of 49 gives 29 and 50 does not; floor 66
    // has no such draw, so its list is one shorter.
    const Case cases[] = {
        {10, {10, 1, 0}, 24}, {10, {3, 0, 0}, 31},     {63, {3, 1, 49, 0}, 29},
        {63, {3, 0, 50, 0}, 31}, {66, {3, 1, 0}, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor, false);
        RunDrawing(c.draws, &hack::VeyraHack::Cds1Map);
        // An empty queue proves the number of draws as well as their effect: four on floor 63,
        // three on floors 10 and 66.
        EXPECT_EQ(drawsLeft, 0u);
        const game::GameAddress section9 = game::TheGameSnapshot().dungeonSections[game::kMapVariantSection];
        EXPECT_EQ(Mem().Bytes(section9, 8), (Bytes{0x02, 0x00, 0x0A, 0x00, c.variant, 0x0B, 0xFF, 0xFF}));
    }
}

// Script operands and bytes of the hero, technique, trap and item patches,
// and the draws of 0xB006 and 0xB009.
TEST_F(AllstarFloorPatches, ScriptPatchesOnAnOrdinaryFloor) {
    StartFloor(5, false);
    ExpectWeights({70, 70, 20, 15, 10, 80, 205, 205, 0, 140, 95, 0, 40, 0, 0});
    ExpectRows(game::kSection5, 4, {250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(BlessCurse(), (Bytes{10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                   5,  0,  0,  5,  5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // This field and the two trap fields are looked up in the game's tables, then checked through
    // the same list as the literal block offsets.
    const std::uint32_t staffField = game::ItemDataEntryOf(144).value().Value() + 32;
    const std::uint32_t trap17 = game::TrapData::Pristine(17).value().record.Value() + 10;
    const std::uint32_t trap18 = game::TrapData::Pristine(18).value().record.Value() + 10;
    // Each site pairs an offset in the block with the bytes expected there; the length of the
    // expectation decides how much is read.
    const std::pair<std::uint32_t, Bytes> sites[] = {
        {0xE6A0, {0x1F, 0xB0, 0x07, 0x00, 0x00, 0x06, 0x06, 0x06, 0x06}}, {0x2C4AD, Bytes(16, 0x06)},
        {0x2BBC1, {30}}, {0x30A1C, {30}}, {0x30A34, {30}},
        {0xB72FD, {255}}, {0xB8386, {255}}, {0xB7346, {255}}, {0xB7209, {255}}, {0xB71B1, {30}},
        {0xE4D0, {8}}, {0x2C785, Bytes(10, 0x06)},
        {trap18, {100, 0}}, {trap17, {100, 0}},
        {0x630A, {5}},
        {0x5D5C, {0x00, 0xAF}}, {0x5D5F, {0x03, 0x9D}}, {0x5DA0, {0x00, 0xAF}}, {0x5DA3, {0x03, 0x9D}},
        {0x5DE4, {0x00, 0xAF}}, {0x5DE7, {0x03, 0x9D}}, {0x5E86, {0x00, 0xAF}}, {0x5E89, {0x03, 0x9D}},
        {0x5ECB, {0x00, 0xAF}}, {0x5ECE, {0x03, 0x9D}},
        {0xCD120, {2}}, {0xCD12A, {2}}, {0xCD172, {5}},
        {0x6854, {20}}, {0x684F, {10}},
        {0x5FBC, {0xF6, 0x06}}, {0x5FCF, {0x69, 0x07}}, {0x5FC3, {1}}, {0x5FC8, {2}},
        {0x2B508, {20}},
        {0xA8D9, Bytes(5, 0x06)}, {0x7229, Bytes(10, 0x06)},
        {0x7CC83, {12}}, {0x805FB, {95}},
        {0x7927E, {50}}, {0x7942C, {50}}, {0x7DE3B, {50}}, {0x7DE44, {50}},
        {0x7CDA0, {55}}, {0x828FA, {55}}, {0x7CD95, {10}}, {0x828EF, {10}},
        {0x789D, {8}}, {0x78A3, {1}}, {0x877C, {5}}, {0x8823, {5}}, {0x2C31D, {5}},
        {0x83C8F, {3}}, {0x83C9E, {6}}, {staffField, {25, 0}},
        {0x77DF7, {255}}, {0x7928D, {2}}, {0x78247, {50}},
        {0x7A9DB, {1}}, {0x7AA64, {2}}, {0x7BCD7, {3}},
    };
    for (const auto& [offset, bytes] : sites) {
        // The failure message prints the offset in hex, so it can be found in the table above.
        EXPECT_EQ(Data(offset, static_cast<std::uint32_t>(bytes.size())), bytes) << std::hex << offset;
    }
    // Floor 5 again: the golden rooms draw nothing, the two operands draw first.
    for (const int draw : {0, 1, 2}) {
        SCOPED_TRACE(draw);
        StartFloor(5, false, {draw, draw + 1});
        EXPECT_EQ(Data(0xC9ABE, 1), Bytes{static_cast<std::uint8_t>(2 + draw)});
        // Both operands are one of three values from 2 to 4. For draw 2 the queue is {2, 3}: the
        // first operand is 4, and the second wraps round to 2.
        EXPECT_EQ(Data(0xC9ADC, 1), Bytes{static_cast<std::uint8_t>(2 + (draw + 1) % 3)});
    }
}

// A dungeon without a floor table: the pairs and +428 stay, every other
// patch is written.
TEST_F(AllstarFloorPatches, DungeonWithoutFloorTable) {
    Hack();
    game.EnterDungeon(1, 5);
    SetTurns(0);
    Tick();
    // The test depends on dungeon 1 having no floors in the table, so that is confirmed before
    // anything is planted.
    ASSERT_EQ(game::LastFloorOf(1), 0);
    const Words before(8, 0x1111);
    // Planted after the plain tick, so only the driver tick that follows could change the words.
    for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16((State() + 350 + 2 * k).Value(), before[k]);
    Mem().SetU16((State() + 428).Value(), kWord428Before);
    DriverTick();
    EXPECT_EQ(Pairs(), before);
    EXPECT_EQ(StateWords(428, 1), Words{kWord428Before});
    EXPECT_EQ(Data(0xFF79, 1), Bytes{35});
    EXPECT_EQ(Data(0x630A, 1), Bytes{5});
    EXPECT_EQ(Data(0x2B508, 1), Bytes{20});
    EXPECT_EQ(BlessCurse()[0], 10);
}

// Sections of the block not known: no section row is written, the pairs
// and every script patch are.
TEST_F(AllstarFloorPatches, UnknownSectionsWriteNoRows) {
    StartFloor(5, false);
    // A copy, because the snapshot's own addresses are wiped below while the checks still need to
    // know where the sections lie.
    const game::DungeonSections sections = game::TheGameSnapshot().dungeonSections;
    // Bytes the hooks would change, were the sections known.
    const Bytes held(0x40, 0x77);
    Mem().SetBytes(sections[game::kSection4] + 0x10, held);
    Mem().SetBytes(sections[game::kMapVariantSection], held);
    // The floor start has already patched the pairs and the byte at 0x630A. Overwriting both means
    // the values expected at the end can only come from the update below.
    for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16((State() + 350 + 2 * k).Value(), 0x1111);
    Mem().SetU8((Block() + 0x630A).Value(), 0);
    RunDrawing({}, [&] {
        // Wiped inside the run, directly before the update, so the update itself meets null
        // section addresses.
        game::TheGameSnapshot().dungeonSections.fill(game::GameAddress{});
        Current().Update();
    });
    EXPECT_EQ(Mem().Bytes(sections[game::kSection4] + 0x10, 0x40), held);
    EXPECT_EQ(Mem().Bytes(sections[game::kMapVariantSection], 0x40), held);
    EXPECT_EQ(Pairs(), PairsWith({{1, {5, 2}}, {2, {8, 8}}, {3, {8, 8}}}));
    EXPECT_EQ(Data(0x630A, 1), Bytes{5});
}

}  // namespace
