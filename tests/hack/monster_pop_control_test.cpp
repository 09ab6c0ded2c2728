/*
 * Checks the monster pop control: how its single table is merged and edited, and which bytes reach
 * the game. Entries are keyed by kind and level and carry an extra value that separates variant
 * sets. WriteToGame turns the table into six-byte rows for the current floor and also writes a
 * total of pop numbers; the mode decides which entries take part. The write tests enter a
 * synthetic dungeon whose pristine row count sets the room available, then compare the logged
 * writes with expected rows and total.
 */
#include "hack/monster_pop_control.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/fixed_records.h"
#include "hack/floor_pop_fixture.h"

using namespace hack;

namespace {

using test::Bytes;
using game::Monster;

PopData Entry(std::uint16_t first, std::uint16_t last, std::uint16_t pop, const Monster& monster,
              std::uint32_t extra = 0) {
    // The level is cut to its low 8 bits, as the edit methods also do.
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, monster.kind,
            static_cast<std::uint8_t>(monster.level), extra};
}

// The monster of type id 166 + k: distinct keys, in the merge's order.
Monster Nth(int k) { return Monster(166 + k); }

// Six bytes per row: first floor, floor count, pop number, a zero byte, kind and level. The end
// mark is as wide as one row.
Bytes Row(std::uint8_t floor, std::uint8_t count, std::uint8_t pop, const Monster& monster) {
    return {floor, count, pop, 0, static_cast<std::uint8_t>(monster.kind), static_cast<std::uint8_t>(monster.level)};
}
void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
const Bytes kEndMark(6, 0xFF);

// Runs with the same kind and level are summed floor by floor: 1-10 with 5 and 6-20 with 3 give
// 1-5 at 5, 6-10 at 8 and 11-20 at 3. Merged runs are cut at floor 100 and pop number 0 drops out.
// The entry with extra 2 passes through uncut, still 1-9999, behind the merged ones.
TEST(MonsterPopMerge, SumsPerFloorAndOrdersByTypeId) {
    struct Case {
        const char* name;
        std::vector<PopData> table;
        std::vector<PopData> merged;
    };
    const Monster a = Nth(0);
    const Monster b = Nth(5);
    const Monster outsideTheRange(1);  // type id 1: family 1
    // The keys that the index lacks come out as 137, then 127: in the order of the input table,
    // not by family number.
    const Case cases[] = {
        {"overlap", {Entry(1, 10, 5, a), Entry(6, 20, 3, a)}, {Entry(1, 5, 5, a), Entry(6, 10, 8, a), Entry(11, 20, 3, a)}},
        {"to the end", {Entry(1, 9999, 7, a)}, {Entry(1, 100, 7, a)}},
        {"a run starting on floor 100", {Entry(100, 9999, 7, a)}, {Entry(100, 100, 7, a)}},
        {"ordered by type id, variants last",
         {Entry(1, 9999, 4, a, 2), Entry(3, 4, 1, b), Entry(1, 2, 1, a), Entry(5, 6, 0, a)},
         {Entry(1, 2, 1, a), Entry(3, 4, 1, b), Entry(1, 9999, 4, a, 2)}},
        {"another level is another key", {Entry(1, 5, 2, Monster(a.kind, 2)), Entry(1, 5, 3, a)},
         {Entry(1, 5, 3, a), Entry(1, 5, 2, Monster(a.kind, 2))}},
        {"kinds outside the ids disappear", {Entry(1, 5, 2, outsideTheRange)}, {}},
        // Family 137 has only its level 1 in the index; 127 only levels 1-2.
        {"a level the index lacks is a key of its own, after the ids",
         {Entry(1, 5, 2, Monster(137, 2)), Entry(3, 9, 1, Monster(137, 2)), Entry(1, 5, 4, Monster(127, 3)),
          Entry(1, 5, 1, a)},
         {Entry(1, 5, 1, a), Entry(1, 2, 2, Monster(137, 2)), Entry(3, 5, 3, Monster(137, 2)),
          Entry(6, 9, 1, Monster(137, 2)), Entry(1, 5, 4, Monster(127, 3))}},
        {"level 0 of a merged family disappears", {Entry(1, 5, 2, Monster(137, 0)), Entry(1, 5, 3, a)},
         {Entry(1, 5, 3, a)}},
    };
    for (const Case& c : cases) {
        MonsterPopControl control;
        control.table = c.table;
        control.dirty = true;
        control.Reorganization();
        EXPECT_EQ(control.table, c.merged) << c.name;
        EXPECT_FALSE(control.dirty) << c.name;
    }
}

TEST(MonsterPopEdits, ByKindAndLevel) {
    const Monster a1(80, 1);
    const Monster a2(80, 2);
    const Monster b1(81, 1);
    const PopTable start{Entry(1, 10, 5, a1), Entry(1, 10, 5, a2), Entry(1, 10, 5, b1)};

    MonsterPopControl control;
    control.table = start;
    control.Remove(Monster(80, 2));
    EXPECT_EQ(control.table, (PopTable{Entry(1, 10, 5, a1), Entry(1, 10, 5, b1)}));
    control.table = start;
    // Level 0 matches each level of the family, so both entries of kind 80 go and 81 stays.
    control.Remove(Monster(80, 0));
    EXPECT_EQ(control.table, (PopTable{Entry(1, 10, 5, b1)}));
    // Only the level's low 8 bits take part.
    control.table = start;
    control.ChangePopNum(Monster(80, 0x102), [](std::uint16_t n) { return static_cast<std::uint16_t>(n * 3); });
    EXPECT_EQ(control.table, (PopTable{Entry(1, 10, 5, a1), Entry(1, 10, 15, a2), Entry(1, 10, 5, b1)}));
    control.table = start;
    // The range may run past the end of the entry: 1-10 without 3-20 leaves 1-2 and no second
    // part.
    control.RemoveFromFloor(3, 20, a1);
    EXPECT_EQ(control.table, (PopTable{Entry(1, 2, 5, a1), Entry(1, 10, 5, a2), Entry(1, 10, 5, b1)}));
}

TEST(MonsterPopEdits, AddRowsTakesRowsOfFourThroughTheIndexTable) {
    MonsterPopControl control;
    // A row is type id, first floor, last floor and pop number; rows of 3 or 5 values are dropped.
    // Type id 171 becomes kind 76, level 1. The id 9999 still adds an entry, with kind 0 and level
    // 0.
    control.AddRows({{166, 1, 3}, {171, 2, 4, 10}, {171, 2, 4, 10, 0}, {9999, 5, 6, 7}});
    EXPECT_EQ(control.table, (PopTable{Entry(2, 4, 10, Monster(76, 1)), Entry(5, 6, 7, Monster(0, 0))}));
    EXPECT_TRUE(control.dirty);

    control.table.clear();
    control.AddOnFloorsWithPopNum(3, 9, 4, Monster(90, 0x203), 2);
    EXPECT_EQ(control.table, (PopTable{Entry(3, 9, 4, Monster(90, 3), 2)}));
}

class MonsterPopWrite : public test::FloorPopWriteTest {
protected:
    MonsterPopWrite() : FloorPopWriteTest(game::kMonsterRowSection, game::DungeonStateRecord::kMonsterPopTotal) {}
    // A dungeon of `type` whose pristine monster table holds `capacity` rows.
    void Enter(std::size_t capacity, std::uint16_t floor, std::uint8_t type = 2) {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(type);
        // The rows can be identical, since the tests depend on how many there are: that number is
        // the room WriteToGame has.
        spec.monsters.assign(capacity, {1, 5, 10, 80, 1});
        FloorPopWriteTest::Enter(spec, floor);
    }
};

TEST_F(MonsterPopWrite, RowsFitTheTableOrOnlyTheValidOnes) {
    struct Case {
        const char* name;
        int entries;
        // Entry k is valid on floors first(k) .. first(k) + 4.
        int (*first)(int k);
        // The rows written on floor 10.
        std::vector<int> rows;
        bool endMark;
        std::uint16_t total;
    };
    // Entries start on floors 1 to 20 in turn and last five floors, so floor 10 is covered by the
    // starts 6 to 10: k = 5 to 9 and again 25 to 29.
    const auto spread = [](int k) { return 1 + k % 20; };
    const auto everywhere = [](int) { return 8; };
    // Up to 30 entries are written whether valid on floor 10 or not, but the total counts the
    // valid ones: 15 to 19 add up to 85. With 40 entries the invalid ones are left out. If the
    // rest is still too long, the first 30 stay and the total covers those: 300 + 435 = 735.
    const Case cases[] = {
        {"25 of 30: all, whatever the floor", 25, spread,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, true,
         15 + 16 + 17 + 18 + 19},
        {"40 for 30: the ten valid", 40, spread, {5, 6, 7, 8, 9, 25, 26, 27, 28, 29}, true, 85 + 35 + 36 + 37 + 38 + 39},
        {"40 valid for 30: the first 30, no end mark", 40, everywhere,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
         false, static_cast<std::uint16_t>(30 * 10 + 29 * 30 / 2)},
    };
    Enter(30, 10);
    for (const Case& c : cases) {
        Reenter(10);
        MonsterPopControl control;
        for (int k = 0; k < c.entries; ++k) {
            const auto first = static_cast<std::uint16_t>(c.first(k));
            control.AddOnFloorsWithPopNum(first, static_cast<std::uint16_t>(first + 4),
                                          static_cast<std::uint16_t>(10 + k), Nth(k), 0);
        }
        EXPECT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart)) << c.name;
        Bytes rows;
        for (const int k : c.rows) Append(rows, Row(static_cast<std::uint8_t>(c.first(k)), 5, static_cast<std::uint8_t>(10 + k), Nth(k)));
        if (c.endMark) Append(rows, kEndMark);
        EXPECT_EQ(Writes(), Expected(rows, c.total)) << c.name;
        EXPECT_TRUE(control.enabled) << c.name;
    }
}

// Extra 1 keeps three of the entries out of the merge, so their floors are not cut at 100 and
// large values reach the row bytes.
TEST_F(MonsterPopWrite, RowBytesAndTheTotalTakeLowBytes) {
    Enter(30, 5);
    MonsterPopControl control;
    control.AddOnFloorsWithPopNum(1, 9999, 300, Nth(0), 0);
    control.AddOnFloorsWithPopNum(1, 9999, 5, Nth(1), 1);
    control.AddOnFloorsWithPopNum(1, 199, 6, Nth(2), 1);
    control.AddOnFloorsWithPopNum(300, 310, 7, Nth(3), 1);
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    // Pop number 300 is written as its low byte, 44, and counts as 44 in the total. A count of
    // 9999 becomes 127, not its low byte 15, while 199 passes unchanged. The entry from floor 300
    // does not cover floor 5 and stays out of the total.
    Bytes rows = Row(1, 100, 44, Nth(0));
    Append(rows, Row(1, 127, 5, Nth(1)));   // 9999 floors
    Append(rows, Row(1, 199, 6, Nth(2)));
    Append(rows, Row(300 & 0xFF, 11, 7, Nth(3)));
    Append(rows, kEndMark);
    EXPECT_EQ(Writes(), Expected(rows, 44 + 5 + 6));
}

TEST_F(MonsterPopWrite, VariantModesWriteOnlyTheirSet) {
    Enter(30, 5);
    MonsterPopControl control;
    for (std::uint32_t extra = 0; extra < 4; ++extra) {
        control.AddOnFloorsWithPopNum(1, 9, 10, Nth(static_cast<int>(extra)), extra);
        // Not on floor 5, but the table fits: written all the same.
        control.AddOnFloorsWithPopNum(20, 29, 20, Nth(static_cast<int>(extra + 4)), extra);
    }
    for (std::uint32_t mode = kMonsterPopVariant0; mode <= kMonsterPopVariant3; ++mode) {
        game.ClearWriteLog();
        // One control serves all four modes: entries of the other sets stay in its table and are
        // skipped in the write.
        control.mode = mode;
        const int set = static_cast<int>(mode - kMonsterPopVariant0);
        // Variant modes write on a new turn even before the first write.
        ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kNewTurn)) << mode;
        Bytes rows = Row(1, 9, 10, Nth(set));
        Append(rows, Row(20, 10, 20, Nth(set + 4)));
        Append(rows, kEndMark);
        EXPECT_EQ(Writes(), Expected(rows, 10)) << mode;
    }
}

// In this mode a single row is written, drawn among the entries valid on the floor. chosenEntry
// and lastChoiceFloor hold the choice, and a new draw needs a different floor number.
TEST_F(MonsterPopWrite, OneKindIsChosenOncePerFloor) {
    Enter(30, 5);
    MonsterPopControl control;
    control.mode = kMonsterPopOneKind;
    for (int k = 0; k < 6; ++k) control.AddOnFloorsWithPopNum(1, 9, 10, Nth(k), 0);
    control.AddOnFloorsWithPopNum(50, 60, 10, Nth(6), 0);

    // A new turn before anything was written: nothing.
    EXPECT_TRUE(control.WriteToGame(PopWriteMoment::kNewTurn));
    EXPECT_TRUE(Writes().empty());

    game::SeedRandom(3);
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    const PopData chosen = control.chosenEntry;
    EXPECT_EQ(control.lastChoiceFloor, 5u);
    // First floor 1 shows that the draw came from the six entries valid on floor 5 and not from
    // the one on 50-60. The expected row is built from the choice itself, so it holds for
    // whichever entry won.
    ASSERT_EQ(chosen.firstFloor, 1);
    Bytes rows = Row(1, 9, 10, Monster(chosen.id, chosen.level));
    Append(rows, kEndMark);
    EXPECT_EQ(Writes(), Expected(rows, 10));

    // The same floor keeps its choice, whatever the draws.
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        game.ClearWriteLog();
        game::SeedRandom(seed);
        ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kNewTurn));
        EXPECT_EQ(Writes(), Expected(rows, 10)) << seed;
    }

    // A floor where nothing weighs: no row, also once something valid is added.
    Reenter(30);
    // Having found nothing is remembered too: the entry added for floor 30 is ignored on a second
    // write there, and the table gets just the end mark.
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    EXPECT_EQ(Writes(), Expected(kEndMark, 0));
    control.AddOnFloorsWithPopNum(30, 30, 10, Nth(7), 0);
    Reenter(30);
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    EXPECT_EQ(Writes(), Expected(kEndMark, 0));

    // The next floor chooses again: the only valid entry.
    Reenter(55);
    // The control has written before, so a new turn is enough here, unlike at the start of the
    // test.
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kNewTurn));
    rows = Row(50, 11, 10, Nth(6));
    Append(rows, kEndMark);
    EXPECT_EQ(Writes(), Expected(rows, 10));
}

// Four entries for two rows make validity decide. On floor 150 the check uses 99 instead: 90-99
// and 99-99 qualify, and 100-9999 does not although it contains 150. Two rows fill the table, so
// no end mark follows, and the total is 4 + 6 = 10.
TEST_F(MonsterPopWrite, DeepFloorsOfTheEndlessDungeonChooseByFloor99) {
    Enter(2, 150, 23);
    MonsterPopControl control;
    control.AddOnFloorsWithPopNum(1, 50, 3, Nth(0), 0);
    control.AddOnFloorsWithPopNum(90, 99, 4, Nth(1), 0);
    control.AddOnFloorsWithPopNum(100, 9999, 5, Nth(2), 0);
    control.AddOnFloorsWithPopNum(99, 99, 6, Nth(3), 0);
    ASSERT_TRUE(control.WriteToGame(PopWriteMoment::kFloorStart));
    Bytes rows = Row(90, 10, 4, Nth(1));
    Append(rows, Row(99, 1, 6, Nth(3)));
    EXPECT_EQ(Writes(), Expected(rows, 10));
}

TEST_F(MonsterPopWrite, WritesNothingWhenThereIsNothingToDo) {
    struct Case {
        const char* name;
        std::function<void(MonsterPopControl&)> setup;
        bool result;
    };
    // In modes 0 and 1 a new turn before the first write has nothing to renew and returns true.
    // False stands for no entries or no place to write them.
    const Case cases[] = {
        {"a new turn, mode 0, not enabled", [](MonsterPopControl&) {}, true},
        {"a new turn, mode 1, not enabled", [](MonsterPopControl& c) { c.mode = kMonsterPopOneKind; }, true},
        {"an empty table", [](MonsterPopControl& c) { c.table.clear(); }, false},
        {"section address 0", [](MonsterPopControl&) { game::TheGameSnapshot().dungeonSections[11] = {}; }, false},
        {"no dungeon data", [](MonsterPopControl&) { game::TheGameSnapshot().dungeonType = 1; }, false},
    };
    Enter(30, 3);
    for (const Case& c : cases) {
        Reenter(3);
        MonsterPopControl control;
        control.AddOnFloorsWithPopNum(1, 9, 10, Nth(0), 0);
        c.setup(control);
        EXPECT_EQ(control.WriteToGame(PopWriteMoment::kNewTurn), c.result) << c.name;
        EXPECT_TRUE(Writes().empty()) << c.name;
        // The flag stays down when nothing was written, so a later new turn in these modes still
        // waits for a floor start.
        EXPECT_FALSE(control.enabled) << c.name;
    }
}

// With no pristine rows there is no room even for an end mark, so a floor start, which otherwise
// writes, returns false.
TEST_F(MonsterPopWrite, ADungeonWithoutMonsterRowsGetsNone) {
    Enter(0, 3);
    MonsterPopControl control;
    control.AddOnFloorsWithPopNum(1, 9, 10, Nth(0), 0);
    EXPECT_FALSE(control.WriteToGame(PopWriteMoment::kFloorStart));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(MonsterPopWrite, LoadDefaultRunsDeepRowsToTheEnd) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(5);
    // Rows here are first floor, floor count, pop number, kind and level. Ten floors from 90 end
    // on 99 and are run on to 9999; 96 floors from 3 end on 98 and stay as they are.
    spec.monsters = {{90, 10, 7, 80, 2}, {3, 96, 9, 81, 1}};
    const sim::CustomDungeon dungeon(game, spec);
    MonsterPopControl control;
    control.LoadDefault(5);
    EXPECT_EQ(control.table, (PopTable{Entry(90, 9999, 7, Monster(80, 2)), Entry(3, 98, 9, Monster(81, 1))}));
    EXPECT_TRUE(control.dirty);

    MonsterPopControl none;
    // Type 1 has no data here, and the load then leaves both the table and the dirty flag
    // untouched.
    none.LoadDefault(1);
    EXPECT_TRUE(none.table.empty());
    EXPECT_FALSE(none.dirty);
}

}  // namespace
