// MonsterPlusAllstar's monster appearance table: which row list a floor gets
// with the golden-room found flag set or clear, what the merged table holds
// on telling floors, and the rows written into the dungeon block.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "allstar_pass.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

namespace {

using hack::PopData;
using hack::PopTable;
// {monster type id, pop number}, in type id order.
using FloorRows = std::vector<std::pair<std::uint32_t, std::uint16_t>>;

// Fewer rows than either merged table holds, more than any floor needs: the
// write-out takes the floor's own entries.
constexpr std::size_t kDungeonRows = 40;
constexpr std::uint8_t kMonsterRowWidth = 6;
constexpr std::uint8_t kEndMark = 0xFF;

std::uint32_t TypeIdOf(std::uint16_t family, std::uint8_t level) { return game::MonsterIdOfFamilyLevel(family, level); }

FloorRows ValidOn(const PopTable& table, std::uint16_t floor) {
    FloorRows rows;
    for (const PopData& entry : table) {
        if (entry.IsOnFloor(floor)) rows.emplace_back(TypeIdOf(entry.id, entry.level), entry.popNumber);
    }
    return rows;
}

// Floors times pop number, over the table.
std::uint32_t WeightFloors(const PopTable& table) {
    std::uint32_t sum = 0;
    for (const PopData& entry : table) sum += entry.floorCount * entry.popNumber;
    return sum;
}

class AllstarMonsterPop : public sim::AllstarPass {
protected:
    // The hack's table for the floor, as the new-turn hook builds it.
    const PopTable& Built(std::uint16_t floor, bool found) {
        OnFloor(floor);
        SetFound(found);
        Hack().SetMonsterPopControlData();
        return Hack().monsterPop.table;
    }
    // The table merged as the write-out merges it.
    PopTable Merged(std::uint16_t floor, bool found) {
        Built(floor, found);
        Hack().monsterPop.Reorganization();
        return Hack().monsterPop.table;
    }
};

struct FloorCase {
    std::uint16_t floor;
    bool found;
    std::size_t types;
    // Rows the floor holds among others (all of them when as many as `types`).
    FloorRows holds;
};

const FloorRows kFloor1 = {{200, 20}, {201, 20}, {209, 1}, {243, 20}, {354, 20}};
const FloorRows kTreasureFloor16 = {{181, 20}, {198, 20}, {203, 5},  {214, 10}, {220, 20},
                                    {241, 20}, {262, 5},  {283, 20}, {344, 20}};
const FloorRows kNormalFloor20 = {{181, 20}, {198, 20}, {209, 1},  {218, 1},  {233, 20}, {241, 20}, {259, 20}, {262, 3},
                                  {275, 20}, {283, 20}, {286, 20}, {295, 7},  {298, 20}, {336, 1},  {365, 10}};
const FloorRows kLastTreasureFloor = {{204, 10}};

const FloorCase kFloorCases[] = {
    {1, false, 5, kFloor1},
    // The flag alone does not make a treasure floor.
    {1, true, 5, kFloor1},
    // Two rows of 216 meet on floor 96.
    {96, false, 29, {{216, 40}}},
    {93, false, 35, {}},
    {94, false, 35, {}},
    {100, false, 0, {}},
    {100, true, 0, {}},
    {16, false, 15, {{209, 1}, {365, 10}}},
    {17, false, 16, {}},
    {18, false, 18, {}},
    {19, false, 18, {}},
    {20, false, 15, kNormalFloor20},
    {16, true, 9, kTreasureFloor16},
    {17, true, 9, kTreasureFloor16},
    {18, true, 10, {{182, 20}, {199, 20}, {260, 10}}},
    {19, true, 10, {{182, 20}, {199, 20}, {260, 10}}},
    {20, true, 1, kLastTreasureFloor},
    // No room covers floors 21-30.
    {21, true, 17, {}},
    {36, true, 8, {{186, 10}, {204, 3}}},
    {40, true, 1, kLastTreasureFloor},
    {66, true, 14, {{204, 10}, {262, 7}}},
    {70, true, 1, kLastTreasureFloor},
    {86, true, 21, {{204, 20}, {311, 7}}},
    {90, true, 1, kLastTreasureFloor},
};

std::string Name(const FloorCase& c) {
    return "floor " + std::to_string(c.floor) + (c.found ? ", found" : ", not found");
}

void ExpectFloor(const FloorRows& rows, const FloorCase& c) {
    EXPECT_EQ(rows.size(), c.types);
    for (const auto& row : c.holds) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row.first << " w" << row.second;
    }
    if (c.holds.size() == c.types) {
        EXPECT_EQ(rows, c.holds);
    }
}

TEST_F(AllstarMonsterPop, TheMergedTableOnTellingFloors) {
    for (const FloorCase& c : kFloorCases) {
        SCOPED_TRACE(Name(c));
        ExpectFloor(ValidOn(Merged(c.floor, c.found), c.floor), c);
    }
}

// Floors times weights of the rows as listed; the merge keeps every one.
TEST_F(AllstarMonsterPop, EveryRowResolvesAndOutlivesTheMerge) {
    struct ListCase {
        std::uint16_t floor;
        bool found;
        std::size_t rows;
        std::uint32_t weightFloors;
    };
    for (const ListCase& c : {ListCase{50, false, 360, 27899}, ListCase{17, true, 59, 3608}}) {
        SCOPED_TRACE(c.rows);
        const PopTable& table = Built(c.floor, c.found);
        ASSERT_EQ(table.size(), c.rows);
        for (const PopData& entry : table) {
            EXPECT_NE(entry.id, 0) << entry.firstFloor;
            EXPECT_NE(entry.level, 0) << entry.id;
            EXPECT_EQ(entry.extra, 0u);
        }
        EXPECT_EQ(WeightFloors(table), c.weightFloors);
        EXPECT_TRUE(Hack().monsterPop.dirty);
        Hack().monsterPop.Reorganization();
        EXPECT_EQ(WeightFloors(Hack().monsterPop.table), c.weightFloors);
    }
}

TEST_F(AllstarMonsterPop, FloorsNinetyThreeAndFourHoldTheMostTypes) {
    const PopTable table = Merged(1, false);
    std::size_t most = 0;
    std::vector<std::uint16_t> floors;
    for (std::uint16_t floor = 1; floor <= 120; ++floor) {
        const std::size_t types = ValidOn(table, floor).size();
        if (types > most) floors.clear();
        if (types >= most) {
            most = types;
            floors.push_back(floor);
        }
    }
    EXPECT_EQ(most, 35u);
    EXPECT_EQ(floors, (std::vector<std::uint16_t>{93, 94}));
}

// Each call starts from an empty table for the current dungeon type, so the
// table follows the found flag both ways.
TEST_F(AllstarMonsterPop, EachCallReplacesTheWholeTable) {
    OnFloor(17);
    hack::MonsterPopControl& pop = Hack().monsterPop;
    for (const bool found : {true, false, true}) {
        SCOPED_TRACE(found);
        pop.table.push_back(PopData{1, 5, 10, 80, 1, 0});
        pop.dungeonType = 2;
        pop.mode = hack::kMonsterPopOneKind;
        pop.lastChoiceFloor = 7;
        pop.enabled = false;
        pop.dirty = false;
        SetFound(found);
        Hack().SetMonsterPopControlData();
        EXPECT_EQ(pop.table.size(), found ? 59u : 360u);
        EXPECT_EQ(pop.dungeonType, kDungeonType);
        EXPECT_EQ(pop.mode, hack::kMonsterPopAll);
        EXPECT_EQ(pop.lastChoiceFloor, 0u);
        EXPECT_TRUE(pop.enabled);
        EXPECT_TRUE(pop.dirty);
    }
}

class AllstarMonsterPopWrite : public sim::AllstarPass {
protected:
    AllstarMonsterPopWrite() {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kDungeonType);
        spec.monsters.assign(kDungeonRows, {1, 98, 10, 80, 1});
        dungeon_.emplace(game, spec);
    }

    // The rows the new-turn rebuild writes on the floor, up to the end mark.
    FloorRows WrittenOn(std::uint16_t floor, bool found) {
        dungeon_->Enter(floor);
        SetTurns(10);
        Tick();
        SetFound(found);
        Run([&] {
            Hack().SetMonsterPopControlData();
            Hack().monsterPop.WriteToGame(hack::PopWriteMoment::kNewTurn);
        });
        const game::GameAddress section = game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection];
        const std::vector<std::uint8_t> bytes = Mem().Bytes(section, kDungeonRows * kMonsterRowWidth);
        FloorRows rows;
        std::uint32_t total = 0;
        for (std::size_t at = 0; at < bytes.size() && bytes[at] != kEndMark; at += kMonsterRowWidth) {
            const std::uint8_t first = bytes[at];
            const std::uint8_t count = bytes[at + 1];
            EXPECT_TRUE(first <= floor && floor < first + count) << "row " << at / kMonsterRowWidth;
            rows.emplace_back(TypeIdOf(bytes[at + 4], bytes[at + 5]), bytes[at + 2]);
            total += bytes[at + 2];
        }
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        EXPECT_EQ(Mem().Get(state + game::DungeonStateRecord::kMonsterPopTotal), total);
        return rows;
    }

private:
    std::optional<sim::CustomDungeon> dungeon_;
};

TEST_F(AllstarMonsterPopWrite, TheFloorsRowsInTheDungeonBlock) {
    for (const FloorCase& c : kFloorCases) {
        SCOPED_TRACE(Name(c));
        ExpectFloor(WrittenOn(c.floor, c.found), c);
    }
}

TEST_F(AllstarMonsterPopWrite, FloorOneExactly) {
    WrittenOn(1, false);
    const game::GameAddress section = game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection];
    // floor, count, pop number, 0, family, level; the end mark.
    const std::vector<std::uint8_t> rows = {
        1, 2,  20, 0, 88,  1,
        1, 3,  20, 0, 88,  2,
        1, 99, 1,  0, 91,  1,
        1, 2,  20, 0, 104, 1,
        1, 2,  20, 0, 159, 1,
        kEndMark, kEndMark, kEndMark, kEndMark, kEndMark, kEndMark,
    };
    EXPECT_EQ(Mem().Bytes(section, rows.size()), rows);
}

}  // namespace
