// The monster appearance tables of MonsterPlusExtreme, MonsterPlusExtreme2
// and MonsterPlusExtremeInsane: which table each dungeon type gets, what the
// tables hold, and the rows the driver's floor start writes from them.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/hack_pass.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using hack::PopData;
using hack::PopTable;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// Checks the monster appearance tables of three hacks, first as data and then as bytes in a
// simulated dungeon. TableIn is the common path: it puts a dungeon type in the shared game
// snapshot, has the hack rebuild its table and hands back a copy. The table tests look at row
// counts, weights, type coverage and chosen floors of that copy. The last test goes through the
// hack's Start instead and reads the rows and their weight total back from memory.
const HackFactory kExtreme = MakeFactory<VeyraHackMonsterPlusExtreme>();
const HackFactory kExtreme2 = MakeFactory<VeyraHackMonsterPlusExtreme2>();
const HackFactory kInsane = MakeFactory<VeyraHackMonsterPlusExtremeInsane>();

// The type has to be in the snapshot before the build, since the build call takes no argument. The
// return is a copy, so a table kept from one call can be compared with the result of the next on
// the same hack.
PopTable TableIn(hack::VeyraHack& hack, std::uint8_t dungeonType) {
    game::TheGameSnapshot().dungeonType = dungeonType;
    hack.SetMonsterPopControlData();
    return hack.monsterPop.table;
}

TEST(ExtremeMonsterPop, RowCountsPerClassAndDungeonType) {
    struct Case {
        HackFactory make;
        std::uint8_t type;
        std::size_t rows;
    };
    // A count of 0 is a real expectation: Extreme has no rows in types 1, 28 and 33, while
    // ExtremeInsane still has 258 in type 33.
    const Case cases[] = {
        {kExtreme, 1, 0},    {kExtreme, 15, 292},  {kExtreme, 16, 292},  {kExtreme, 27, 292},  {kExtreme, 28, 0},
        {kExtreme, 29, 292}, {kExtreme, 33, 0},    {kExtreme2, 1, 0},    {kExtreme2, 15, 217}, {kExtreme2, 16, 217},
        {kExtreme2, 27, 217}, {kExtreme2, 28, 213}, {kExtreme2, 29, 217}, {kExtreme2, 33, 0},   {kInsane, 1, 0},
        {kInsane, 15, 258},  {kInsane, 16, 264},   {kInsane, 27, 258},   {kInsane, 28, 249},   {kInsane, 29, 258},
        {kInsane, 33, 258},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        SCOPED_TRACE(hack->GetHackName() + " in type " + std::to_string(c.type));
        // Left over from another dungeon type: all of it goes.
        hack->monsterPop.table = {PopData{1, 5, 10, 80, 1, 0}};
        // Both values start non-zero so that the zeros expected after the build show a reset and
        // not untouched defaults.
        hack->monsterPop.mode = 1;
        hack->monsterPop.lastChoiceFloor = 7;
        const PopTable first = TableIn(*hack, c.type);
        EXPECT_EQ(first.size(), c.rows);
        EXPECT_EQ(hack->monsterPop.dungeonType, c.type);
        EXPECT_EQ(hack->monsterPop.mode, 0u);
        EXPECT_EQ(hack->monsterPop.lastChoiceFloor, 0u);
        // Holds for an empty table as well, such as Extreme's in type 1, so the flag doesn't tell
        // whether there are rows.
        EXPECT_TRUE(hack->monsterPop.enabled);
        // A second call for the same type gives the same table, not a doubled one.
        EXPECT_EQ(TableIn(*hack, c.type), first);
    }
}

// A row names its monster by family and level, while AllTypes and the expected lists use type
// numbers.
std::uint32_t TypeIdOf(const PopData& row) { return game::MonsterIdOfFamilyLevel(row.id, row.level); }

// The 155 monster types of the tables.
std::set<std::uint32_t> AllTypes() {
    std::set<std::uint32_t> types;
    // 137 numbers less 222 give 136, and the nineteen single ones below bring the set to 155.
    for (std::uint32_t id = 171; id <= 307; ++id) {
        if (id != 222) types.insert(id);
    }
    for (const std::uint32_t id : {311, 314, 315, 316, 317, 318, 319, 323, 324, 325, 334, 336, 338, 342, 344, 346,
                                   348, 350, 360}) {
        types.insert(id);
    }
    return types;
}

TEST(ExtremeMonsterPop, WeightsTypesAndFloorsOfEachTable) {
    struct Case {
        HackFactory make;
        std::uint8_t type;
        // Rows per pop number, as the tables are laid out.
        std::map<std::uint16_t, int> pops;
        // Set for Extreme2, whose tables cover 154 of the types because 209 has no row there.
        bool without209;
    };
    // The counts of a case add up to the table's size: Extreme2 in type 15 has
    // 5+1+1+5+1+40+2+2+158+2 = 217 rows, the figure RowCountsPerClassAndDungeonType expects.
    const Case cases[] = {
        {kExtreme2, 15, {{1, 5}, {2, 1}, {3, 1}, {5, 5}, {8, 1}, {10, 40}, {14, 2}, {15, 2}, {20, 158}, {30, 2}}, true},
        {kExtreme2,
         16,
         {{1, 2}, {5, 5}, {7, 8}, {8, 1}, {10, 33}, {13, 1}, {14, 3}, {15, 2}, {20, 160}, {30, 2}},
         true},
        {kExtreme,
         15,
         {{1, 8}, {5, 11}, {6, 1}, {7, 1}, {10, 101}, {14, 2}, {15, 2}, {20, 162}, {30, 2}, {60, 1}, {90, 1}},
         false},
        {kExtreme, 16, {{1, 6}, {5, 9}, {7, 6}, {8, 1}, {10, 100}, {14, 3}, {15, 2}, {20, 163}, {30, 2}}, false},
        {kInsane,
         15,
         {{1, 3}, {2, 3}, {3, 7}, {5, 17}, {6, 1}, {9, 5}, {10, 63}, {14, 2}, {20, 152}, {30, 2}, {70, 1}, {100, 2}},
         false},
        {kInsane,
         16,
         {{1, 3}, {2, 2}, {3, 3}, {4, 3}, {5, 17}, {6, 4}, {7, 8}, {8, 1}, {9, 1}, {10, 64}, {14, 2}, {20, 151},
          {30, 2}, {70, 1}, {100, 2}},
         false},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        SCOPED_TRACE(hack->GetHackName() + " in type " + std::to_string(c.type));
        const PopTable table = TableIn(*hack, c.type);
        std::map<std::uint16_t, int> pops;
        std::set<std::uint32_t> types;
        // Holds pointers into `table`, which doesn't change during the loop, so they stay valid.
        std::map<std::uint32_t, std::vector<const PopData*>> byType;
        for (const PopData& row : table) {
            ++pops[row.popNumber];
            const std::uint32_t id = TypeIdOf(row);
            types.insert(id);
            EXPECT_GE(row.firstFloor, 1);
            EXPECT_LE(row.LastFloor(), 99) << id;
            EXPECT_EQ(row.extra, 0u);
            // A type occurs at most once on any floor.
            for (const PopData* other : byType[id]) {
                // Two floor ranges are apart when one ends before the other begins: 1-5 and 6-10
                // pass, 1-5 and 5-10 share floor 5 and fail. Comparing with the earlier rows of
                // the type covers each pair once.
                EXPECT_TRUE(row.LastFloor() < other->firstFloor || row.firstFloor > other->LastFloor())
                    << id << " on " << row.firstFloor << "-" << row.LastFloor();
            }
            byType[id].push_back(&row);
        }
        EXPECT_EQ(pops, c.pops);
        std::set<std::uint32_t> expected = AllTypes();
        // Guards the expectation itself before 209 is taken out.
        ASSERT_EQ(expected.size(), 155u);
        if (c.without209) expected.erase(209);
        EXPECT_EQ(types, expected);
    }
}

TEST(ExtremeMonsterPop, TheFloorsTheLayoutFixes) {
    // Gives type and weight in table order. The order is part of the comparison, so
    // ExtremeInsane's floor 99 must list 203 ahead of 200.
    const auto validOn = [](const PopTable& table, std::uint16_t floor) {
        std::vector<std::pair<std::uint32_t, std::uint16_t>> rows;
        for (const PopData& row : table) {
            if (row.IsOnFloor(floor)) rows.emplace_back(TypeIdOf(row), row.popNumber);
        }
        return rows;
    };
    using Rows = std::vector<std::pair<std::uint32_t, std::uint16_t>>;
    const auto extreme = kExtreme();
    EXPECT_EQ(validOn(TableIn(*extreme, 15), 75), (Rows{{301, 60}, {302, 90}, {303, 5}, {304, 1}}));
    EXPECT_EQ(validOn(TableIn(*extreme, 16), 75), (Rows{{301, 10}, {302, 10}, {303, 10}, {304, 20}}));
    const auto insane = kInsane();
    EXPECT_EQ(validOn(TableIn(*insane, 15), 99), (Rows{{203, 20}, {200, 100}, {201, 100}, {202, 70}}));
    // Type 28 leaves out the late family-110 rows; ExtremeInsane has fifteen of its own in type 16.
    const auto family110 = [](const PopTable& table, std::uint16_t fromFloor) {
        Rows rows;
        for (const PopData& row : table) {
            // Here the pair is first floor and weight, not type and weight. A row that starts
            // below `fromFloor` is left out even if it reaches that floor.
            if (row.id == 110 && row.firstFloor >= fromFloor) rows.emplace_back(row.firstFloor, row.popNumber);
        }
        return rows;
    };
    EXPECT_EQ(family110(TableIn(*insane, 28), 60), Rows{});
    // These nine rows are the gap between the 258 rows of type 33 and the 249 of type 28.
    EXPECT_EQ(family110(TableIn(*insane, 33), 60).size(), 9u);
    EXPECT_EQ(family110(TableIn(*insane, 16), 60),
              (Rows{{60, 4}, {66, 5}, {72, 6}, {78, 7}, {84, 7}, {90, 2}, {72, 2}, {75, 3}, {78, 4}, {81, 5},
                    {84, 6}, {87, 7}, {90, 8}, {93, 9}, {96, 10}}));
    const auto extreme2 = kExtreme2();
    EXPECT_EQ(family110(TableIn(*extreme2, 28), 70), Rows{});
    // Four rows, the difference between 217 rows in type 15 and 213 in type 28.
    EXPECT_EQ(family110(TableIn(*extreme2, 15), 70), (Rows{{70, 3}, {80, 5}, {80, 1}, {90, 8}}));
    EXPECT_EQ(family110(TableIn(*extreme2, 16), 70), (Rows{{70, 7}, {80, 8}, {80, 5}, {90, 13}}));
}

class ExtremeMonsterPopWrite : public sim::HackPassTest {};

TEST_F(ExtremeMonsterPopWrite, TheFloorStartWritesFamily123AloneOnExtremeFloor75) {
    constexpr std::size_t kCapacity = 30;
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(15);
    // Filler rows with other values occupy the block first, so the bytes compared below have to
    // come from the hack's write.
    spec.monsters.assign(kCapacity, {1, 98, 10, 80, 1});
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(75);
    Select<VeyraHackMonsterPlusExtreme>();
    Run(&hack::VeyraHack::Start);

    std::vector<std::uint8_t> rows;
    for (std::uint8_t level = 1; level <= 4; ++level) {
        // The weights of types 301 to 304 on this floor. Levels count from 1, so level 2 takes
        // entry 1, which is 90.
        const std::uint8_t pop = std::vector<std::uint8_t>{60, 90, 5, 1}[level - 1];
        rows.insert(rows.end(), {75, 1, pop, 0, 123, level});
    }
    // A six-byte row of FF is expected after the four written rows, so 24 + 6 = 30 bytes are
    // compared.
    rows.insert(rows.end(), 6, 0xFF);
    const game::GameAddress section = game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection];
    const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
    EXPECT_EQ(Mem().Bytes(section, rows.size()), rows);
    // The total is the sum of the weights written: 60 + 90 + 5 + 1 = 156.
    EXPECT_EQ(Mem().Get(state + game::DungeonStateRecord::kMonsterPopTotal), 156);
}

}  // namespace
