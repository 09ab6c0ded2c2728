/*
 * Checks the trap appearance table from editing to the bytes written into the game. Entries are
 * edited by kind and floor range, merged into ranges that do not overlap within a kind, and then
 * written as four-byte rows with a separate weight total. The write depends on the floor, the
 * dungeon type, the row capacity and the moment, so the fixture enters a synthetic dungeon before
 * each write. Tables with more valid entries than rows are reduced by random picks.
 */
#include "hack/trap_pop_control.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/fixed_records.h"
#include "hack/floor_pop_fixture.h"

using namespace hack;

namespace {

using test::Bytes;

// Takes an inclusive last floor but stores a floor count, so floors 20 to 30 become first 20,
// count 11. Expected tables can thus be written with plain floor ranges.
PopData Entry(std::uint16_t first, std::uint16_t last, std::uint16_t pop, std::uint16_t kind) {
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, kind, 0, 0};
}

TEST(TrapPopEdits, ByKind) {
    const PopTable start{Entry(1, 10, 5, 3), Entry(1, 10, 6, 4), Entry(20, 30, 7, 3)};
    TrapPopControl control;
    control.table = start;
    control.ChangeType(3, 9);
    EXPECT_EQ(control.table, (PopTable{Entry(1, 10, 5, 9), Entry(1, 10, 6, 4), Entry(20, 30, 7, 9)}));
    control.table = start;
    // Kind 0 stands for every kind here: all three weights go up by one.
    control.ChangePopNum(0, [](std::uint16_t n) { return static_cast<std::uint16_t>(n + 1); });
    EXPECT_EQ(control.table, (PopTable{Entry(1, 10, 6, 3), Entry(1, 10, 7, 4), Entry(20, 30, 8, 3)}));
    control.table = start;
    control.Remove(3);
    EXPECT_EQ(control.table, (PopTable{Entry(1, 10, 6, 4)}));
    control.table = start;
    control.RemoveFromFloor(5, 25, 3);
    // Removing floors 5 to 25 trims the kind 3 entries from both sides: 1-10 keeps 1-4 and 20-30
    // keeps 26-30. Kind 4 covers some of the same floors and is left alone.
    EXPECT_EQ(control.table, (PopTable{Entry(1, 4, 5, 3), Entry(1, 10, 6, 4), Entry(26, 30, 7, 3)}));

    control.table.clear();
    // A row is kind, first floor, last floor, weight. Rows with three or five values are skipped
    // whole, so just {3, 1, 4, 8} gets in.
    control.AddRows({{3, 1, 4}, {3, 1, 4, 8}, {3, 1, 4, 8, 0}});
    EXPECT_EQ(control.table, (PopTable{Entry(1, 4, 8, 3)}));
}

TEST(TrapPopMerge, SumsPerKindOverKinds1To39) {
    TrapPopControl control;
    control.table = {Entry(1, 10, 5, 7), Entry(6, 9999, 3, 7), Entry(1, 5, 2, 2), Entry(1, 5, 2, 40)};
    control.dirty = true;
    control.Reorganization();
    // Kind 7 has weight 5 on floors 1-10 and 3 from floor 6 on, which splits into 5 on 1-5, 5 + 3
    // = 8 on 6-10 and 3 on 11-100. Last floors are cut to 100, the result is ordered by kind, and
    // kind 40 is dropped.
    EXPECT_EQ(control.table, (PopTable{Entry(1, 5, 2, 2), Entry(1, 5, 5, 7), Entry(6, 10, 8, 7), Entry(11, 100, 3, 7)}));
}

class TrapPopWrite : public test::FloorPopWriteTest {
protected:
    TrapPopWrite() : FloorPopWriteTest(game::kTrapRowSection, game::DungeonStateRecord::kTrapPopTotal) {}
    // A dungeon of `type` whose pristine trap table holds `capacity` rows.
    void Enter(std::size_t capacity, std::uint16_t floor, std::uint8_t type = 2) {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(type);
        // A row is first floor, floor count, weight, kind. The number of rows sets how many the
        // write may use.
        spec.traps.assign(capacity, {1, 5, 10, 3});
        FloorPopWriteTest::Enter(spec, floor);
    }
};

TEST_F(TrapPopWrite, MoreValidEntriesThanRowsAreReducedByGroups) {
    Enter(4, 10);
    TrapPopControl control;
    // Kind k on floors k .. k + 20, weight k * k: groups {1, 2, 3}, {4, 5, 6},
    // {7, 8}, {9, 10}.
    for (std::uint16_t kind = 1; kind <= 10; ++kind) {
        control.AddOnFloorsWithPopNum(kind, static_cast<std::uint16_t>(kind + 20), static_cast<std::uint16_t>(kind * kind), kind);
    }
    // Not valid on floor 10.
    control.AddOnFloorsWithPopNum(30, 40, 50, 11);
    const std::vector<std::vector<int>> groups{{1, 2, 3}, {4, 5, 6}, {7, 8}, {9, 10}};
    // Sums of squares: 1 + 4 + 9 = 14, 16 + 25 + 36 = 77, 49 + 64 = 113 and 81 + 100 = 181. Each
    // still fits the one-byte weight.
    const std::uint8_t sums[] = {14, 77, 113, 181};
    // Which member of a group is picked depends on the random seed, so several seeds are tried and
    // any member is accepted.
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
        game.ClearWriteLog();
        game::SeedRandom(seed);
        ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
        const auto writes = Writes();
        ASSERT_EQ(writes.size(), 2u);
        ASSERT_EQ(writes[0].first, Expected({}, 0)[0].first);
        const Bytes& rows = writes[0].second;
        ASSERT_EQ(rows.size(), 16u) << "four rows, no end mark";
        for (std::size_t g = 0; g < 4; ++g) {
            const std::uint8_t kind = rows[4 * g + 3];
            EXPECT_NE(std::find(groups[g].begin(), groups[g].end(), kind), groups[g].end()) << seed << " " << g;
            // The picked entry's floors, the group's weight.
            EXPECT_EQ((Bytes{rows[4 * g], rows[4 * g + 1], rows[4 * g + 2]}), (Bytes{kind, 21, sums[g]})) << seed;
        }
        // The total stays 385 whichever members are picked, since each row carries its whole
        // group's weight.
        EXPECT_EQ(writes[1], Expected(rows, 14 + 77 + 113 + 181)[1]);
    }
}

TEST_F(TrapPopWrite, FittingTablesAndOtherModes) {
    Enter(4, 10);
    TrapPopControl control;
    control.AddOnFloorsWithPopNum(1, 9999, 300, 5);
    control.AddOnFloorsWithPopNum(20, 30, 7, 6);
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    // Both entries fit the four rows, so both are written, even the one not valid on floor 10.
    // Weight 300 is cut to its low byte, 300 - 256 = 44, and floors 1 to 9999 become a count of
    // 100. The total counts just the entry valid on floor 10, hence 44 without the 7.
    EXPECT_EQ(Writes(), Expected({1, 100, 44, 5, 20, 11, 7, 6, 0xFF, 0xFF, 0xFF, 0xFF}, 44));

    // Rewritten on a new turn once enabled; in another mode only the end mark.
    game.ClearWriteLog();
    control.mode = 1;
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kNewTurn));
    EXPECT_EQ(Writes(), Expected({0xFF, 0xFF, 0xFF, 0xFF}, 0));

    // A new turn before any write: nothing.
    TrapPopControl fresh;
    fresh.AddOnFloorsWithPopNum(1, 9, 7, 6);
    game.ClearWriteLog();
    // Having nothing to do on a new turn counts as success, so the result is true although no
    // bytes go out.
    EXPECT_TRUE(fresh.WriteToGame(PopWriteMoment::kNewTurn));
    EXPECT_TRUE(Writes().empty());
    game::TheGameSnapshot().dungeonSections[12] = {};
    // Without the dungeon section there is no table to write to, and the call reports failure
    // without a partial write.
    EXPECT_FALSE(fresh.WriteToGame(PopWriteMoment::kFloorStart));
    EXPECT_TRUE(Writes().empty());
}

// Kind 1 on floors 1-50, kind 2 from floor 90 and kind 3 from floor 100 on.
TrapPopControl EndlessControl() {
    TrapPopControl control;
    control.AddOnFloorsWithPopNum(1, 50, 3, 1);
    control.AddOnFloorsWithPopNum(90, 9999, 4, 2);
    control.AddOnFloorsWithPopNum(100, 9999, 5, 3);
    return control;
}

TEST_F(TrapPopWrite, DeepFloorsOfTheEndlessDungeonChooseByFloor99) {
    Enter(2, 150, 23);
    TrapPopControl control = EndlessControl();
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    // Three entries exceed two rows, so a choice by floor is needed. Floor 99 stands in for 150,
    // which leaves out kind 1 (up to 50) and kind 3 (from 100). Kind 2 goes out as first floor 90
    // with 100 - 90 + 1 = 11 floors.
    EXPECT_EQ(Writes(), Expected({90, 11, 4, 2, 0xFF, 0xFF, 0xFF, 0xFF}, 4));
}

// With the deep-floor flag a deep floor tests itself, even when the table
// would fit whole, and its rows go out as floor 99's.
TEST_F(TrapPopWrite, DeepFloorFlagWritesTheFloorsOwnEntriesAsFloor99s) {
    Enter(4, 150, 23);
    TrapPopControl control = EndlessControl();
    control.dirty = false;
    control.deepFloors = true;
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    // Kinds 2 and 3 are both valid on floor 150, so each goes out as first floor 99, count 1, and
    // the total is 4 + 5 = 9.
    EXPECT_EQ(Writes(), Expected({99, 1, 4, 2, 99, 1, 5, 3, 0xFF, 0xFF, 0xFF, 0xFF}, 9));
}

TEST_F(TrapPopWrite, LoadDefaultRunsDeepRowsToTheEnd) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(5);
    spec.traps = {{90, 10, 7, 4}, {3, 96, 9, 5}};
    const sim::CustomDungeon dungeon(game, spec);
    TrapPopControl control;
    control.LoadDefault(5);
    // The first row ends on 90 + 10 - 1 = 99 and is extended to 9999. The second ends on 3 + 96 -
    // 1 = 98, one floor short of that, and keeps its end.
    EXPECT_EQ(control.table, (PopTable{Entry(90, 9999, 7, 4), Entry(3, 98, 9, 5)}));
    EXPECT_TRUE(control.dirty);
}

}  // namespace
