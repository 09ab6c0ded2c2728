// The Crossing hacks' appearance tables: the monster tables as the hacks
// build them, and the monster, trap and item rows that floor starts through
// the driver write into a block of the test's own (room for a floor's
// monsters, trap rows on the floors the hacks cut, item lists that hold some
// of the kinds the hacks edit and lack others).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "crossing_fixture.h"
#include "written_pop_rows.h"
#include "support/custom_dungeon.h"
#include "support/section_rows.h"

namespace {

using Key = sim::PopKey;
using Weights = sim::PopWeights;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 30;
// Filler rows lie past the floor table.
constexpr std::uint8_t kUnlistedFloor = 150;

// The block's own item lists by pop type: {weight, kind}. Kinds 22, 25, 26
// and 61, which the hacks edit, are in none of them.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{10, 24}, {8, 6}, {9, 20}}},
    {1, {{6, 50}}},
    {10, {{20, 388}}},
    {15, {{12, 24}, {4, 6}, {5, 50}, {30, 388}}},
    {16, {{3, 20}}},
};

sim::DungeonBlockSpec OwnBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    // A monster the hacks do not list, on every floor: their tables replace it.
    spec.monsters = {{1, 99, 9, 73, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}.
    spec.traps = {{1, 99, 5, 17}, {1, 99, 6, 4}, {55, 30, 3, 21}, {1, 99, 2, 33}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});

    // One list per pop type, the block's own kinds first, each with the end
    // mark of a written list.
    sim::AddOwnItemLists(spec, kOwnItems);
    return spec;
}

enum class Crossing : std::uint8_t { kMonsters, kMonsters2, kGhosts };
constexpr Crossing kClasses[] = {Crossing::kMonsters, Crossing::kMonsters2, Crossing::kGhosts};
const char* NameOf(Crossing c) {
    switch (c) {
    case Crossing::kMonsters: return "CrossingMonsters";
    case Crossing::kMonsters2: return "CrossingMonsters2";
    case Crossing::kGhosts: return "CrossingGhosts";
    }
    return "";
}

class CrossingTables : public sim::WrittenPopRows<sim::CrossingTest, kMonsterRows, kTrapRows> {
protected:
    // The class selected on `floor` of its dungeon type over OwnBlock.
    template <typename Hack>
    Hack& PlayOwn(std::uint16_t floor) {
        return SelectIn<Hack>(OwnBlock(kTypeOf<Hack>), floor);
    }
    hack::VeyraHack& PlayOwn(Crossing c, std::uint16_t floor = 1) {
        switch (c) {
        case Crossing::kMonsters: return PlayOwn<hacks::VeyraHackCrossingMonsters>(floor);
        case Crossing::kMonsters2: return PlayOwn<hacks::VeyraHackCrossingMonsters2>(floor);
        case Crossing::kGhosts: break;
        }
        return PlayOwn<hacks::VeyraHackCrossingGhosts>(floor);
    }
    // The monster table as the class builds it, before any merge.
    hack::PopTable MonsterTableOf(Crossing c) {
        hack::VeyraHack& hack = PlayOwn(c);
        Run(&hack::VeyraHack::SetMonsterPopControlData);
        return hack.monsterPop.table;
    }

    // The kind's weight in each of the block's own lists.
    std::map<int, std::uint32_t> ItemWeights(std::uint16_t kind) {
        std::map<int, std::uint32_t> weights;
        for (const auto& [popType, own] : kOwnItems) {
            for (const sim::ItemListRow& row : sim::ItemListRows(Mem(), popType)) {
                if (row.kind == kind) weights[popType] += row.weight;
            }
        }
        return weights;
    }
};

// The row that CrossingMonsters and CrossingMonsters2 add for monster 383.
bool IsMonster383Row(const hack::PopData& entry) {
    return entry == hack::PopData{77, 3, 3, 189, 1, 0};
}

TEST_F(CrossingTables, MonsterTablesCoverFloors1To99) {
    struct Case {
        Crossing crossing;
        std::size_t rows;
        std::size_t monster383Rows;
    };
    for (const Case& c : {Case{Crossing::kMonsters, 368, 1}, Case{Crossing::kMonsters2, 390, 1},
                          Case{Crossing::kGhosts, 272, 0}}) {
        SCOPED_TRACE(NameOf(c.crossing));
        const hack::PopTable table = MonsterTableOf(c.crossing);
        std::size_t monster383 = 0;
        std::set<std::uint32_t> floors;
        for (const hack::PopData& entry : table) {
            EXPECT_EQ(entry.extra, 0u);
            if (IsMonster383Row(entry)) {
                ++monster383;
                continue;
            }
            for (std::uint32_t floor = entry.firstFloor; floor <= entry.LastFloor(); ++floor) floors.insert(floor);
        }
        EXPECT_EQ(table.size() - monster383, c.rows);
        EXPECT_EQ(monster383, c.monster383Rows);
        EXPECT_EQ(floors.size(), 99u);
        EXPECT_EQ(*floors.begin(), 1u);
        EXPECT_EQ(*floors.rbegin(), 99u);
    }
}

// Bytes a and b of the floor-start monster setting, as bands {first, last,
// value}; every other floor gets 1.
struct Band {
    std::uint16_t first;
    std::uint16_t last;
    std::uint8_t value;
};
const std::vector<Band> kType16BytesA = {{13, 14, 1},  {29, 30, 20}, {40, 41, 30}, {61, 64, 40}, {65, 68, 50},
                                         {69, 72, 60}, {89, 90, 90}, {93, 93, 30}, {95, 95, 80}, {96, 96, 70},
                                         {97, 97, 50}, {98, 99, 90}};
const std::vector<Band> kType16BytesB = {{17, 19, 1},  {27, 28, 1},  {56, 58, 20}, {87, 88, 30},
                                         {89, 90, 90}, {93, 93, 40}, {94, 94, 80}, {95, 95, 50},
                                         {96, 96, 70}, {97, 97, 60}, {98, 98, 90}};
const std::vector<Band> kGhostsBytesA = {{13, 14, 1},  {31, 33, 20}, {36, 37, 30}, {61, 64, 40}, {65, 68, 50},
                                         {69, 70, 60}, {71, 72, 70}, {83, 85, 80}, {97, 99, 90}};
const std::vector<Band> kGhostsBytesB = {{17, 19, 1},  {34, 35, 20}, {43, 45, 30}, {73, 75, 40}, {76, 78, 50},
                                         {79, 82, 60}, {83, 85, 70}, {91, 93, 80}, {97, 99, 90}};

std::set<std::uint32_t> FloorsOf(const std::vector<Band>& bands) {
    std::set<std::uint32_t> floors;
    for (const Band& band : bands) {
        for (std::uint32_t floor = band.first; floor <= band.last; ++floor) floors.insert(floor);
    }
    return floors;
}
std::set<std::uint32_t> FloorsOf(const hack::PopTable& table, Key key) {
    std::set<std::uint32_t> floors;
    for (const hack::PopData& entry : table) {
        if (Key{entry.id, entry.level} != key) continue;
        for (std::uint32_t floor = entry.firstFloor; floor <= entry.LastFloor(); ++floor) floors.insert(floor);
    }
    return floors;
}

// Monsters 217 (94/1) and 218 (95/1) appear on exactly the floors whose
// bytes a and b are listed, with one exception: CrossingGhosts' byte b
// lists floors 91-93, where its table has no row of 95/1.
TEST_F(CrossingTables, MonstersOfTheFloorBytesLieOnTheirBands) {
    std::set<std::uint32_t> ghostsB = FloorsOf(kGhostsBytesB);
    for (std::uint32_t floor = 91; floor <= 93; ++floor) ghostsB.erase(floor);
    struct Case {
        Crossing crossing;
        std::set<std::uint32_t> a;
        std::set<std::uint32_t> b;
    };
    const Case cases[] = {
        {Crossing::kMonsters, FloorsOf(kType16BytesA), FloorsOf(kType16BytesB)},
        {Crossing::kMonsters2, FloorsOf(kType16BytesA), FloorsOf(kType16BytesB)},
        {Crossing::kGhosts, FloorsOf(kGhostsBytesA), ghostsB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.crossing));
        const hack::PopTable table = MonsterTableOf(c.crossing);
        EXPECT_EQ(FloorsOf(table, {94, 1}), c.a);
        EXPECT_EQ(FloorsOf(table, {95, 1}), c.b);
    }
}

// The rows a floor start writes, byte for byte: {first floor, floors, weight,
// 0, family, level} in id order (the merge's runs), and the floor's total.
TEST_F(CrossingTables, FloorStartWritesTheFloorsMonsterRows) {
    using Rows = sim::PopRows;
    // Floor 99: seven monsters only, the same in both tables of type 16.
    const Rows floor99 = {{99, 1, 10, 0, 82, 3},  {98, 2, 5, 0, 89, 2},  {1, 99, 1, 0, 91, 1},
                          {99, 1, 10, 0, 94, 1},  {99, 1, 20, 0, 110, 3}, {98, 2, 10, 0, 139, 1},
                          {99, 1, 10, 0, 167, 1}};
    struct Case {
        Crossing crossing;
        std::uint16_t floor;
        Rows rows;
        std::uint16_t total;
    };
    const Case cases[] = {
        {Crossing::kMonsters,
         1,
         {{1, 5, 5, 0, 76, 1}, {1, 2, 10, 0, 88, 1}, {1, 2, 10, 0, 88, 2}, {1, 99, 1, 0, 91, 1}, {1, 2, 10, 0, 103, 1}},
         36},
        {Crossing::kMonsters, 99, floor99, 66},
        {Crossing::kMonsters2, 99, floor99, 66},
        // Floor 78: no row of monster 383, which the merge drops.
        {Crossing::kMonsters,
         78,
         {{77, 3, 10, 0, 79, 3}, {77, 5, 10, 0, 80, 3}, {77, 3, 10, 0, 84, 3}, {1, 99, 1, 0, 91, 1},
          {77, 3, 10, 0, 98, 3}, {77, 3, 10, 0, 102, 3}, {77, 3, 10, 0, 113, 1}, {77, 3, 10, 0, 113, 2},
          {77, 3, 10, 0, 113, 3}, {77, 3, 10, 0, 115, 4}},
         91},
        // Floor 22: the first boss row of CrossingGhosts (165/1).
        {Crossing::kGhosts,
         22,
         {{20, 3, 10, 0, 79, 2}, {20, 3, 10, 0, 90, 3}, {22, 3, 10, 0, 99, 2}, {20, 3, 10, 0, 105, 1},
          {22, 3, 10, 0, 106, 2}, {22, 3, 10, 0, 113, 2}, {20, 3, 10, 0, 119, 2}, {20, 3, 10, 0, 120, 2},
          {20, 5, 5, 0, 123, 3}, {21, 4, 10, 0, 128, 3}, {22, 3, 3, 0, 165, 1}},
         98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.crossing) << ", floor " << c.floor);
        PlayOwn(c.crossing);
        StartFloor(c.floor);
        EXPECT_EQ(MonsterRowsHeld(), c.rows);
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        EXPECT_EQ(Mem().Get(state + game::DungeonStateRecord::kMonsterPopTotal), c.total);
    }
}

// The block's own traps: 17 (5) and 4 (6) on every floor, 33 (2) too, 21
// (3) on floors 55-84.
TEST_F(CrossingTables, TrapCutsAndRows) {
    struct Case {
        Crossing crossing;
        std::uint16_t floor;
        Weights traps;
    };
    const Weights own = {{{4, 0}, 6}, {{17, 0}, 5}, {{33, 0}, 2}};
    const Weights ownWith21 = {{{4, 0}, 6}, {{17, 0}, 5}, {{21, 0}, 3}, {{33, 0}, 2}};
    const Weights without17 = {{{4, 0}, 6}, {{21, 0}, 3}, {{33, 0}, 2}};
    const Weights mines = {{{30, 0}, 10}, {{31, 0}, 10}};
    const Case cases[] = {
        {Crossing::kMonsters, 28, own},
        {Crossing::kMonsters, 29, {{{4, 0}, 6}, {{33, 0}, 2}}},
        {Crossing::kMonsters, 60, ownWith21},
        {Crossing::kMonsters, 61, mines},
        {Crossing::kMonsters, 70, mines},
        {Crossing::kMonsters, 71, ownWith21},
        {Crossing::kMonsters, 79, without17},
        {Crossing::kMonsters, 98, own},
        {Crossing::kMonsters, 99, {{{10, 0}, 10}}},
        {Crossing::kMonsters2, 64, ownWith21},
        {Crossing::kMonsters2, 65, mines},
        {Crossing::kMonsters2, 92, {{{4, 0}, 10}, {{21, 0}, 10}}},
        // The same row twice.
        {Crossing::kMonsters2, 93, {{{33, 0}, 20}}},
        {Crossing::kMonsters2, 95, {{{17, 0}, 10}, {{18, 0}, 10}}},
        {Crossing::kMonsters2, 99, {{{10, 0}, 10}, {{20, 0}, 10}}},
        {Crossing::kGhosts, 38, {{{33, 0}, 10}}},
        {Crossing::kGhosts, 56, {{{17, 0}, 10}, {{18, 0}, 10}}},
        {Crossing::kGhosts, 72, mines},
        {Crossing::kGhosts, 73, {{{10, 0}, 10}, {{23, 0}, 10}}},
        {Crossing::kGhosts, 79, {{{4, 0}, 6}, {{21, 0}, 3}, {{33, 0}, 2}}},
        {Crossing::kGhosts, 85, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.crossing) << ", floor " << c.floor);
        PlayOwn(c.crossing);
        StartFloor(c.floor);
        EXPECT_EQ(TrapsOn(c.floor), c.traps);
    }
}

// Pop numbers change only in the lists that hold the kind: no list gains a
// row. CrossingMonsters2 leaves the lists as they are.
TEST_F(CrossingTables, ItemPopNumbersChangeWithoutAddingRows) {
    using Lists = std::map<int, std::uint32_t>;
    struct Case {
        Crossing crossing;
        std::uint16_t kind;
        Lists weights;
    };
    const Case cases[] = {
        {Crossing::kMonsters, 24, {{0, 20}, {15, 20}}},
        {Crossing::kMonsters, 6, {{0, 3}, {15, 4}}},
        {Crossing::kMonsters, 20, {{0, 5}, {16, 5}}},
        {Crossing::kMonsters, 50, {{1, 3}, {15, 5}}},
        {Crossing::kMonsters, 388, {{10, 70}, {15, 400}}},
        {Crossing::kMonsters, 22, {}},
        {Crossing::kMonsters, 61, {}},
        {Crossing::kGhosts, 24, {{0, 10}, {15, 20}}},
        {Crossing::kGhosts, 20, {{0, 5}, {16, 5}}},
        {Crossing::kGhosts, 6, {{0, 8}, {15, 4}}},
        {Crossing::kGhosts, 388, {{10, 20}, {15, 30}}},
        {Crossing::kGhosts, 25, {}},
        {Crossing::kMonsters2, 24, {{0, 10}, {15, 12}}},
        {Crossing::kMonsters2, 388, {{10, 20}, {15, 30}}},
    };
    for (const Crossing crossing : kClasses) {
        PlayOwn(crossing);
        StartFloor(3);
        for (const Case& c : cases) {
            if (c.crossing != crossing) continue;
            SCOPED_TRACE(testing::Message() << NameOf(c.crossing) << ", kind " << c.kind);
            EXPECT_EQ(ItemWeights(c.kind), c.weights);
        }
    }
}

}  // namespace
