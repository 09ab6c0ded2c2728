// The trap tables of MonsterPlusExtreme, Extreme2 and ExtremeInsane: which
// dungeon types get which table, and the rows written for a floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "hack/pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "monster_plus_pass.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using hack::PopData;
using hack::PopTable;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// SetTrapPopControlData picks its table by the dungeon type in the game snapshot, so that type has
// to be in place before a table is filled.
class ExtremeTrapPop : public sim::AttachedGameTest {
protected:
    // Makes a fresh hack for each call and returns its table by value, so the rows outlive the
    // hack. The type stays in the shared snapshot afterwards; a test that needs another one must
    // set it again.
    PopTable TableFor(const HackFactory& make, std::uint8_t type) {
        game::TheGameSnapshot().dungeonType = type;
        const auto hack = make();
        hack->SetTrapPopControlData();
        return hack->trapPop.table;
    }
};

// Gives a pointer into the caller's table, valid only while that table lives unchanged, or null
// when the kind has no row. Of several rows with the kind it finds the first, so duplicates need a
// check of their own.
const PopData* RowOf(const PopTable& table, std::uint16_t kind) {
    const auto at = std::find_if(table.begin(), table.end(), [&](const PopData& e) { return e.id == kind; });
    return at == table.end() ? nullptr : &*at;
}

TEST_F(ExtremeTrapPop, TablesByClassAndDungeonType) {
    // Kinds whose row starts at floor 0. The set differs by class, not by dungeon type.
    const std::set<std::uint16_t> e2FromFloor0{19, 25, 26, 27, 30, 34};
    const std::set<std::uint16_t> eFromFloor0{10, 16, 25, 26, 27, 30, 34, 35, 36};
    struct Case {
        HackFactory make;
        std::uint8_t type;
        std::size_t rows;
        // Pop numbers of kinds 24, 28 and 29; 0: no row.
        std::array<std::uint16_t, 3> kinds24To29;
        // Null in the cases with 0 rows, which leave the loop body before it is read.
        const std::set<std::uint16_t>* fromFloor0;
    };
    // One type can pick different tables in the two classes: type 27 gives Extreme2 the table of
    // 28 rows and Extreme the one of 29, and type 28 gives Extreme2 29 rows and Extreme none. The
    // longer table adds a row for kind 28 and has larger pop numbers for kinds 24 and 29.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15, 28, {10, 0, 10}, &e2FromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 27, 28, {10, 0, 10}, &e2FromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 29, 28, {10, 0, 10}, &e2FromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 16, 29, {25, 10, 15}, &e2FromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 28, 29, {25, 10, 15}, &e2FromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 1, 0, {}, nullptr},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 33, 0, {}, nullptr},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 15, 28, {10, 0, 10}, &eFromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 29, 28, {10, 0, 10}, &eFromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 16, 29, {25, 10, 15}, &eFromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 27, 29, {25, 10, 15}, &eFromFloor0},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 28, 0, {}, nullptr},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 1, 0, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.make()->GetHackName() + " type " + std::to_string(c.type));
        const PopTable table = TableFor(c.make, c.type);
        ASSERT_EQ(table.size(), c.rows);
        if (c.rows == 0) continue;
        const std::uint16_t kinds[] = {24, 28, 29};
        for (std::size_t k = 0; k < 3; ++k) {
            const PopData* row = RowOf(table, kinds[k]);
            EXPECT_EQ(row == nullptr ? 0 : row->popNumber, c.kinds24To29[k]) << kinds[k];
        }
        std::set<std::uint16_t> seen, fromFloor0;
        for (const PopData& row : table) {
            // insert reports false for an id already in the set, so a kind listed twice fails even
            // when the row count is right.
            EXPECT_TRUE(seen.insert(row.id).second) << "one row per kind: " << row.id;
            EXPECT_EQ(row.level, 0);
            EXPECT_EQ(row.extra, 0u);
            EXPECT_LE(row.LastFloor(), 99);
            if (row.firstFloor == 0) {
                fromFloor0.insert(row.id);
                // Such rows end on floor 9, 49 or 69: first floor plus count less one.
                EXPECT_TRUE(row.floorCount == 10 || row.floorCount == 50 || row.floorCount == 70) << row.id;
            }
        }
        EXPECT_EQ(fromFloor0, *c.fromFloor0);
    }
}

// Type 16 gives Extreme2 its 29 rows, with kind 29 at pop number 15. Dropping kind 24 and lowering
// kind 29 to 10 leaves the 28 rows that ExtremeInsane must have, in the same order.
TEST_F(ExtremeTrapPop, InsaneIsExtreme2TableBWithoutKind24AndKind29At10) {
    PopTable expected = TableFor(MakeFactory<VeyraHackMonsterPlusExtreme2>(), 16);
    std::erase_if(expected, [](const PopData& e) { return e.id == 24; });
    for (PopData& e : expected) {
        if (e.id == 29) e.popNumber = 10;
    }
    for (const std::uint8_t type : {15, 16, 27, 28, 29, 33}) {
        EXPECT_EQ(TableFor(MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), type), expected) << int{type};
    }
    EXPECT_TRUE(TableFor(MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 1).empty());
}

TEST_F(ExtremeTrapPop, ARefillForAnotherTypeStartsEmpty) {
    VeyraHackMonsterPlusExtreme2 hack;
    hack.trapPop.lastChoiceFloor = 7;
    // Going from 15 to 16 and back shows that no rows of the other table remain, and 15 twice in a
    // row that a refill does not append: 28 rows, not 56.
    for (const std::uint8_t type : {15, 16, 15, 15}) {
        game::TheGameSnapshot().dungeonType = type;
        hack.SetTrapPopControlData();
    }
    EXPECT_EQ(hack.trapPop.table, TableFor(MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15));
    EXPECT_EQ(hack.trapPop.dungeonType, 15u);
    EXPECT_EQ(hack.trapPop.lastChoiceFloor, 0u);
    EXPECT_EQ(hack.trapPop.mode, 0u);
    EXPECT_TRUE(hack.trapPop.enabled);
    // A type without a table: emptied, still set for that type.
    game::TheGameSnapshot().dungeonType = 1;
    hack.SetTrapPopControlData();
    EXPECT_TRUE(hack.trapPop.table.empty());
    EXPECT_EQ(hack.trapPop.dungeonType, 1u);
}

TEST_F(ExtremeTrapPop, RowsWrittenForAFloor) {
    sim::DungeonBlockSpec spec15 = sim::SyntheticDungeonSpec(15);
    sim::DungeonBlockSpec spec27 = sim::SyntheticDungeonSpec(27);
    // Room for 20 rows: fewer than the tables hold, more than a floor needs.
    spec15.traps.assign(20, {1, 5, 10, 3});
    spec27.traps.assign(20, {1, 5, 10, 3});

    // {floor byte, count, pop number, kind}
    using Row = std::array<std::uint8_t, 4>;
    struct Case {
        HackFactory make;
        const sim::DungeonBlockSpec* spec;
        std::uint16_t floor;
        std::vector<Row> rows;
    };
    // Rows come in kind order, and only those whose floors include the entered one. In Extreme,
    // kind 25 starts at floor 0 and lasts 10 floors, so it is stored as first floor 1 and count 9:
    // present on floor 9, gone on floor 10.
    const Case cases[] = {
        // Extreme2 table A; rows from floor 0 are stored from floor 1.
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), &spec15, 1,
         {{1, 99, 15, 4}, {1, 99, 15, 8}, {1, 99, 15, 17}, {1, 69, 10, 19}, {1, 99, 15, 21}, {1, 99, 15, 23},
          {1, 9, 10, 25}, {1, 9, 10, 26}, {1, 9, 10, 27}, {1, 49, 10, 30}, {1, 99, 15, 33}, {1, 9, 10, 34},
          {1, 99, 15, 37}}},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), &spec15, 70,
         {{1, 99, 15, 4}, {1, 99, 15, 8}, {70, 30, 10, 10}, {1, 99, 15, 17}, {1, 99, 15, 21}, {1, 99, 15, 23},
          {70, 30, 10, 24}, {20, 80, 10, 29}, {50, 50, 10, 31}, {1, 99, 15, 33}, {70, 30, 10, 36}, {1, 99, 15, 37},
          {20, 80, 10, 38}}},
        // Extreme table B in type 27.
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), &spec27, 9,
         {{1, 99, 10, 4}, {1, 99, 10, 8}, {1, 9, 10, 10}, {1, 9, 10, 16}, {1, 99, 10, 17}, {1, 99, 10, 19},
          {1, 99, 10, 21}, {1, 99, 10, 23}, {1, 9, 5, 25}, {1, 9, 5, 26}, {1, 9, 5, 27}, {1, 49, 10, 30},
          {1, 99, 10, 33}, {1, 9, 10, 34}, {1, 9, 10, 35}, {1, 9, 10, 36}, {1, 99, 10, 37}}},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), &spec27, 10,
         {{1, 99, 10, 4}, {10, 70, 10, 5}, {10, 20, 10, 6}, {1, 99, 10, 8}, {1, 99, 10, 17}, {1, 99, 10, 19},
          {10, 70, 10, 20}, {1, 99, 10, 21}, {1, 99, 10, 23}, {10, 70, 10, 28}, {1, 49, 10, 30}, {10, 20, 10, 32},
          {1, 99, 10, 33}, {1, 99, 10, 37}}},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        SCOPED_TRACE(hack->GetHackName() + " floor " + std::to_string(c.floor));
        sim::CustomDungeon dungeon(game, *c.spec);
        dungeon.Enter(c.floor);
        hack->SetTrapPopControlData();
        // Filling the table comes before this, so only the writes of WriteToGame are compared.
        game.ClearWriteLog();
        ASSERT_TRUE(hack->trapPop.WriteToGame(hack::PopWriteMoment::kFloorStart));

        std::vector<std::uint8_t> bytes;
        std::uint16_t total = 0;
        for (const Row& row : c.rows) {
            bytes.insert(bytes.end(), row.begin(), row.end());
            // On floor 1 of the first case, seven rows of 15 and six of 10 make 165, which is
            // written as A5 00, low byte first.
            total = static_cast<std::uint16_t>(total + row[2]);
        }
        bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        // Two writes in this order and no others: the rows with their end mark of four 0xFF bytes
        // in one piece, then the total.
        const std::vector<Write> expected{
            {game::TheGameSnapshot().dungeonSections[game::kTrapRowSection].Value(), bytes},
            {(state + game::DungeonStateRecord::kTrapPopTotal).address.Value(),
             {static_cast<std::uint8_t>(total), static_cast<std::uint8_t>(total >> 8)}}};
        EXPECT_EQ(Writes(), expected);
    }
}

}  // namespace
