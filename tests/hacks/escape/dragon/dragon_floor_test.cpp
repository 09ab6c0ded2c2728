// The Dragon hacks' floor starts and new turns through the driver against the simulated game: the monster, trap and
// item tables as the block holds them after the write-out, the section rows and patches of the floor start, the
// techniques forced at the start of an adventure and the work byte reset on new turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "dragon_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/fixed_records.h"
#include "game/snapshot/snapshot_reader.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using DragonBytes = std::vector<std::uint8_t>;
using DragonWords = std::vector<std::uint16_t>;
using sim::DragonPlay;
using sim::ItemListRow;
using sim::PopWeights;
using sim::TypeKey;

// Puts the four classes through one loop per test: select a class through a DragonPlay member
// pointer, seed or snapshot memory, drive a floor start, tick or new turn, then compare what the
// simulated game holds. The kTables plays select in the block with room for the written rows, the
// kPlay ones in the undrawn block. The cases of a test share one fixture and one simulated game,
// so snapshots and seeds come after the selection and before the step under test, and a change
// made by hand must not leak into the next case.
class DragonTables : public sim::WrittenPopRows<sim::DragonTest, sim::kDragonMonsterRows, sim::kDragonTrapRows> {
protected:
    DragonBytes DragonBlockBytes(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    }
    // Spans the block from offset 0 to its full size, so a comparison of two copies catches a
    // changed byte at any offset, not just at the known sites.
    DragonBytes DragonWholeBlock() { return DragonBlockBytes(0, sim::kMasterBlockSize); }
    // Every list of the pop types, as the game holds them.
    std::map<int, std::vector<ItemListRow>> AllItemLists() {
        std::map<int, std::vector<ItemListRow>> lists;
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            lists[popType] = sim::ItemListRows(Mem(), popType);
        }
        return lists;
    }
};

// Rows stand in the class's order, not by kind; ItemTablesByClass sorts its copy before comparing.
const std::vector<ItemListRow> kPonto2HardShop = {{178, 100}, {358, 100}, {102, 30}, {9, 30},   {200, 30}, {162, 100},
                                                  {60, 100},  {214, 100}, {35, 100}, {192, 100}, {449, 100}};
// Differs from the hard list in two places: kind 159 with weight 5 stands where 102 had 30, and
// 162 has weight 90 instead of 100.
const std::vector<ItemListRow> kPonto2VeryHardShop = {{178, 100}, {358, 100}, {159, 5},  {9, 30},   {200, 30},
                                                      {162, 90},  {60, 100},  {214, 100}, {35, 100}, {192, 100},
                                                      {449, 100}};

TEST_F(DragonTables, MonsterTablesByClassAndFloor) {
    struct Case {
        const char* name;
        DragonPlay play;
        std::uint16_t floor;
        PopWeights expected;
    };
    // The weights sum to 97, so kind 264 comes up once in 97 and the other three 32 times each.
    const PopWeights deep{{TypeKey(183), 32}, {TypeKey(213), 32}, {TypeKey(264), 1}, {TypeKey(174), 32}};
    // Floors 89 and 90 pin the lower edge of the deep range on the hard class, 97 and 98 the upper
    // edge on the very hard one. The block's own monster row appears in no expectation, since the
    // classes' rows replace it.
    const Case cases[] = {
        {"dragon", sim::kTablesDragon, 6, {{TypeKey(189), 10}}},
        {"dragon, last floor", sim::kTablesDragon, 99, {{TypeKey(189), 10}}},
        {"ponto", sim::kTablesPonto, 6, {{TypeKey(348), 10}}},
        {"hard below the deep floors", sim::kTablesPonto2Hard, 89, {{TypeKey(348), 10}}},
        {"hard, first deep floor", sim::kTablesPonto2Hard, 90, deep},
        {"very hard, last deep floor", sim::kTablesPonto2VeryHard, 97, deep},
        {"very hard past the deep floors", sim::kTablesPonto2VeryHard, 98, {{TypeKey(348), 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 10);
        // The selection above plays floor 5, so the floor under test is reached by a real floor
        // start in each case.
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.expected);
    }
}

TEST_F(DragonTables, Ponto2ClassesWriteFiveTrapsAndTheOthersKeepTheBlocks) {
    const PopWeights five{{{30, 0}, 10}, {{31, 0}, 10}, {{29, 0}, 10}, {{27, 0}, 10}, {{7, 0}, 10}};
    // The fixture's own trap row, kind 17 with weight 5 on floors 1 to 99. Its filler rows run
    // from floor 150 to 1, an empty range, so they add nothing here.
    const PopWeights own{{{17, 0}, 5}};
    struct Case {
        DragonPlay play;
        // A reference to one of the two locals above, which must outlive the cases.
        const PopWeights& expected;
    };
    const Case cases[] = {{sim::kTablesDragon, own},
                          {sim::kTablesPonto, own},
                          {sim::kTablesPonto2Hard, five},
                          {sim::kTablesPonto2VeryHard, five}};
    for (const Case& c : cases) {
        (this->*c.play)(5, 10);
        StartFloor(6);
        EXPECT_EQ(TrapsOn(6), c.expected);
        // Floor 99 is read without being started: the single start of floor 6 must already have
        // written rows that reach the last floor.
        EXPECT_EQ(TrapsOn(99), c.expected);
    }
}

// Weapons, shields and bracelets are written empty; the class's tables hold its rows; the other lists are the
// block's.
TEST_F(DragonTables, ItemTablesByClass) {
    struct Case {
        const char* name;
        DragonPlay play;
        std::map<int, std::vector<ItemListRow>> written;
    };
    const std::vector<ItemListRow> boxes{{447, 10}};
    const Case cases[] = {
        {"dragon", sim::kTablesDragon, {{12, boxes}}},
        {"ponto", sim::kTablesPonto, {{12, boxes}}},
        {"hard", sim::kTablesPonto2Hard, {{12, boxes}, {15, kPonto2HardShop}}},
        {"very hard", sim::kTablesPonto2VeryHard,
         {{3, {{447, 10}, {198, 10}, {197, 10}, {217, 10}}}, {15, kPonto2VeryHardShop}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 10);
        // Taken after the selection but before the floor start, so lists that no case names, such
        // as 15 for dragon, must come through unchanged. Read after the start, it would only
        // compare the result with itself.
        std::map<int, std::vector<ItemListRow>> expected = AllItemLists();
        for (const int popType : {0, 1, 2}) expected[popType].clear();
        // The write-out orders a list by kind.
        for (const auto& [popType, rows] : c.written) {
            expected[popType] = rows;
            // List 3 of the very hard class becomes 197, 198, 217, 447. The kinds within a list
            // are distinct, so equal keys can't leave the order open.
            std::ranges::sort(expected[popType], {}, &ItemListRow::kind);
        }
        StartFloor(6);
        EXPECT_EQ(AllItemLists(), expected);
    }
}

// The floor start's section rows, script byte and patches by class; making the patches again changes no byte.
TEST_F(DragonTables, FloorStartPatchesByClass) {
    // Marks a class that leaves word 0 of the section 4 rows as the block has it.
    constexpr std::uint16_t kKeep = 0xFFFF;
    struct Case {
        const char* name;
        DragonPlay play;
        // The one word of the item weight rows that gets 100. It equals the pop type whose list
        // holds kind 447 in ItemTablesByClass: 3 for very hard, 12 for the others.
        std::size_t weightIndex;
        std::uint16_t column0;
        bool section3Single;
        bool section5Rows;
        bool patchesC72D4;
    };
    const Case cases[] = {
        {"dragon", sim::kPlayDragon, 12, 0, true, false, false},
        {"hard", sim::kPlayPonto2Hard, 12, kKeep, false, true, false},
        {"very hard", sim::kPlayPonto2VeryHard, 3, 8, false, true, false},
        // Last: the next selection would keep its patch.
        {"ponto", sim::kPlayPonto, 12, 0, false, false, true},
    };
    const game::GameAddress byte15BC = DungeonStateAt(444);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 10);
        std::vector<DragonWords> section4;
        std::vector<DragonWords> section3;
        std::vector<DragonWords> section5;
        Run([&] {
            section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
            section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        });
        // Word 12 is cleared for all four classes, word 0 only where a value is given: very hard
        // gets 8 there, hard keeps its old word.
        for (DragonWords& row : section4) {
            if (c.column0 != kKeep) row[0] = c.column0;
            row[12] = 0;
        }
        if (c.section3Single) {
            DragonWords single(17, 0);
            single[0] = 200;
            // The row count stays as read and only the contents are replaced, so a start that
            // added or dropped rows would fail too.
            section3.assign(section3.size(), single);
        }
        if (c.section5Rows) {
            DragonWords row(13, 0);
            row[0] = 100;
            section5.assign(section5.size(), row);
        }
        DragonWords weights(15, 0);
        weights[c.weightIndex] = 100;

        // A nonzero seed, so that the 0 expected below can only come from the floor start.
        Mem().SetU8(byte15BC, 0x55);
        StartFloor(6);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), section4);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection3, 3, 17), section3);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection5, 4, 13), section5);
        for (const DragonWords& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, weights);
        }
        EXPECT_EQ(DragonBlockBytes(0x7C0B, 3), (DragonBytes{0x1E, 0x00, 0x01}));
        EXPECT_EQ(Mem().U8(byte15BC), 0);

        const DragonBytes patched = DragonWholeBlock();
        // If the floor start had not already made these two patches with the same arguments,
        // repeating them would alter the block and the comparison would fail.
        Run([] {
            game::PatchItemEquipRefusal(1);
            game::PatchMainAF04(true);
        });
        EXPECT_EQ(DragonWholeBlock(), patched);
        Run([] { game::PatchGameSeqC72D4(15); });
        // Equality means the floor start had already made this patch, as for ponto; for the other
        // three classes the call must change the block.
        EXPECT_EQ(DragonWholeBlock() == patched, c.patchesC72D4);
        // Takes back the patch just made by hand, which would otherwise still be there for the
        // next case.
        Mem().SetBytes(Block(), patched);
    }
}

TEST_F(DragonTables, TechniquesForcedOnTheFirstTurnsOfFloorOne) {
    // Twelve bytes are bits 0 to 95, lowest bit first; with all of them set, each cleared bit
    // shows.
    const DragonBytes all(12, 0xFF);
    // Ids 256-333 are bits 1-78: bit 0 and bits 79 on are kept.
    const DragonBytes dragon{0x01, 0, 0, 0, 0, 0, 0x80, 0, 0, 0x80, 0xFF, 0xFF};
    // Bit b stands for id 255 + b. Byte 2 keeps bit 23, id 278; 0x8A in byte 6 keeps bits 49, 51
    // and 55, ids 304, 306 and 310. The dragon row keeps only 310 of these. The 0x80 in byte 9 is
    // bit 79, outside the range.
    const DragonBytes ponto{0x01, 0, 0x80, 0, 0, 0, 0x8A, 0, 0, 0x80, 0xFF, 0xFF};
    struct Case {
        const char* name;
        DragonPlay play;
        std::uint16_t floor;
        std::uint32_t totalTurns;
        const DragonBytes& expected;
    };
    const Case cases[] = {
        {"dragon", sim::kPlayDragon, 1, 1, dragon},
        {"dragon, turn 0", sim::kPlayDragon, 1, 0, dragon},
        {"ponto", sim::kPlayPonto, 1, 1, ponto},
        {"hard", sim::kPlayPonto2Hard, 1, 1, ponto},
        {"very hard", sim::kPlayPonto2VeryHard, 1, 0, ponto},
        {"dragon, turn 2", sim::kPlayDragon, 1, 2, all},
        {"ponto, floor 2", sim::kPlayPonto, 2, 1, all},
    };
    const game::GameAddress flags{game::kHigiFlags.address};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(c.floor, 5);
        Mem().SetBytes(flags, all);
        // Set after the selection, and separate from the floor's turn count of 5: totals 0 and 1
        // on floor 1 force the techniques, while 2 leaves them alone.
        SetTotalTurns(c.totalTurns);
        DriverTick();
        EXPECT_EQ(Mem().Bytes(flags, 12), all) << "no turn change";
        // The floor's count goes from 5 to 6, the change that the plain tick above lacked.
        NewTurn(6);
        EXPECT_EQ(Mem().Bytes(flags, 12), c.expected);
    }
}

TEST_F(DragonTables, PontoClassesClearTheWorkByteOnNewTurns) {
    struct Case {
        DragonPlay play;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {sim::kPlayDragon, 7}, {sim::kPlayPonto, 0}, {sim::kPlayPonto2Hard, 0}, {sim::kPlayPonto2VeryHard, 0}};
    const game::GameAddress work = game.ObjTable() + 0x404BC;
    for (const Case& c : cases) {
        (this->*c.play)(5, 10);
        Mem().SetU8(work, 7);
        // A tick with the turn still at 10 must leave the 7 in place for all classes; only the
        // step to 11 may clear it.
        DriverTick();
        EXPECT_EQ(Mem().U8(work), 7);
        NewTurn(11);
        EXPECT_EQ(Mem().U8(work), c.expected);
    }
}

// The Ponto classes hold the work word at +0x4061E at 0xFFFF on every tick that hands the pass a type-79 record,
// writing it only when it differs.
TEST_F(DragonTables, PontoClassesHoldTheWorkWord) {
    struct Case {
        DragonPlay play;
        std::uint16_t expected;
    };
    const Case cases[] = {{sim::kPlayDragon, 5},
                          {sim::kPlayPonto, 0xFFFF},
                          {sim::kPlayPonto2Hard, 0xFFFF},
                          {sim::kPlayPonto2VeryHard, 0xFFFF}};
    const game::GameAddress word = game.ObjTable() + 0x4061E;
    for (const Case& c : cases) {
        (this->*c.play)(5, 1260);
        // Without this record the pass has nothing to hand to ObjConvertType79, and the word would
        // stay 5 for the Ponto classes too.
        PlaceType79();
        Mem().SetU16(word, 5);
        DriverTick();
        EXPECT_EQ(Mem().U16(word), c.expected);
        DriverTick();
        // By the second tick the word is already 0xFFFF, or still 5 for dragon, so neither of its
        // two bytes may be written again, not even with the same value.
        EXPECT_FALSE(sim::WritesTouch(Writes(), word, 2));
    }
}

}  // namespace
