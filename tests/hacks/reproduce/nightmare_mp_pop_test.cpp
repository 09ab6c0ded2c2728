// NightmareMP's monster, trap and item tables, built through the driver and
// written into a block of the test's own (room for every row, so nothing is
// drawn), and the monster set the turn hook's mode writes.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

constexpr std::size_t kMonsterRows = 80;
constexpr std::size_t kTrapRows = 40;
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 16;
// Past the item kinds: the merge drops them.
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;
// A floor of the late set's floors, and floor turn counters that make the
// turn hook choose the late set always and never.
constexpr std::uint16_t kLateSetFloor = 30;
constexpr std::uint16_t kAlwaysLateTurns = 2000;
constexpr std::uint16_t kNeverLateTurns = 1;

// The block's own lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kNightmareOwnItems = {
    {0, {{10, 32}, {10, 12}, {10, 17}, {10, 1}, {10, 5}, {10, 72}, {10, 105}, {10, 90}, {10, 86}, {10, 161},
         {10, 401}, {10, 400}}},
    {2, {{10, 53}, {10, 99}}},
    {15, {{10, 32}, {10, 1}, {10, 5}, {10, 54}, {10, 103}, {10, 90}, {10, 86}, {10, 161}, {10, 401}, {10, 400}}},
    {16, {{10, 17}, {10, 87}, {10, 97}}},
};

sim::DungeonBlockSpec NightmarePopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // {first floor, floors, weight, family, level}: rows of 1-99 run to 9999.
    spec.monsters = {{30, 11, 3, 143, 1}, {50, 11, 2, 110, 3}, {1, 99, 6, 123, 1}, {1, 99, 6, 123, 2},
                     {1, 99, 6, 123, 3},  {1, 99, 7, 100, 1},  {10, 11, 4, 100, 1}, {1, 99, 3, 100, 2},
                     {5, 10, 8, 88, 1},   {20, 21, 9, 88, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 9}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kNightmareOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

// Family, level, first floor, last floor, pop number.
using MonsterEntry = std::tuple<int, int, int, int, int>;
std::vector<MonsterEntry> EntriesWithExtra(const hack::MonsterPopControl& monsters, std::uint32_t extra) {
    std::vector<MonsterEntry> entries;
    for (const hack::PopData& row : monsters.table) {
        if (row.extra == extra) entries.emplace_back(row.id, row.level, row.firstFloor, row.LastFloor(), row.popNumber);
    }
    return entries;
}

// Every floor-1 row of the spread, in table order.
const std::vector<MonsterEntry> kSpreadRows = {
    {83, 1, 1, 6, 5},       {83, 2, 1, 24, 5},      {83, 3, 1, 59, 5},  {88, 1, 1, 40, 9},
    {100, 1, 1, 9999, 7},   {100, 2, 1, 9999, 3},   {100, 1, 1, 20, 4}, {110, 3, 1, 99, 25},
    {123, 1, 1, 11, 4},     {123, 2, 1, 19, 4},     {123, 3, 1, 29, 4}, {126, 1, 1, 99, 10},
    {141, 1, 1, 99, 5},     {143, 1, 1, 99, 5},     {147, 1, 1, 99, 5}, {155, 1, 1, 99, 5},
};

class NightmareMPPop : public sim::WrittenPopRows<sim::NightmareMPTest, kMonsterRows, kTrapRows> {
protected:
    hacks::VeyraHackNightmareMP& PlayOwn(std::uint16_t floor = 5) {
        return SelectIn<hacks::VeyraHackNightmareMP>(NightmarePopBlock(), floor);
    }
    // The written rows as the game holds them: first floor, count byte,
    // weight, 0, family, level.
    static sim::PopRows RowBytes(const std::vector<MonsterEntry>& entries) {
        sim::PopRows rows;
        for (const auto& [family, level, first, last, weight] : entries) {
            const int count = last - first + 1;
            rows.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(count < 200 ? count : 127),
                            static_cast<std::uint8_t>(weight), 0, static_cast<std::uint8_t>(family),
                            static_cast<std::uint8_t>(level)});
        }
        return rows;
    }
};

// The dungeon's rows but 110/3 and 123/1-3, the moved and added rows in
// order, then one spread row per (family, level) from its highest last
// floor; 100/1's 9999 row sorts ahead of 100/2's, so 100/1 spreads twice.
TEST_F(NightmareMPPop, MonsterTableAndItsSpread) {
    hacks::VeyraHackNightmareMP& hack = PlayOwn();
    hack.monsterPop.table.push_back({1, 99, 7, 73, 1, 0});
    hack.monsterPop.dungeonType = 15;
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    const std::vector<MonsterEntry> own = {
        {143, 1, 30, 40, 3}, {100, 1, 1, 9999, 7}, {100, 1, 10, 20, 4}, {100, 2, 1, 9999, 3}, {88, 1, 5, 14, 8},
        {88, 1, 20, 40, 9},  {110, 3, 61, 65, 3},  {110, 3, 71, 75, 3}, {110, 3, 80, 99, 25}, {123, 1, 5, 11, 4},
        {123, 2, 12, 19, 4}, {123, 3, 20, 29, 4},  {83, 1, 4, 6, 5},    {83, 2, 22, 24, 5},   {83, 3, 56, 59, 5},
        {126, 1, 80, 99, 10}, {155, 1, 80, 99, 5}, {143, 1, 80, 99, 5}, {141, 1, 80, 99, 5},  {143, 1, 80, 99, 5},
        {147, 1, 80, 99, 5},
    };
    EXPECT_EQ(EntriesWithExtra(hack.monsterPop, 0), own);
    EXPECT_EQ(EntriesWithExtra(hack.monsterPop, 1), kSpreadRows);
    EXPECT_EQ(hack.monsterPop.table.size(), own.size() + kSpreadRows.size());
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
    EXPECT_EQ(hack.monsterPop.dungeonType, 16u);
    EXPECT_TRUE(hack.monsterPop.enabled);
    EXPECT_TRUE(hack.monsterPop.dirty);
}

// The floor start writes the first set (merged); a new turn of the late set
// writes the spread rows as they are, one of the early set the first again.
TEST_F(NightmareMPPop, TurnHookModeChoosesTheWrittenSet) {
    PlayOwn(kLateSetFloor - 1);
    StartFloor(1);
    EXPECT_EQ(MonstersOn(1), (sim::PopWeights{{{100, 1}, 7}, {{100, 2}, 3}}));
    StartFloor(85);
    const sim::PopWeights deep = MonstersOn(85);
    EXPECT_EQ(deep.at({143, 1}), 10u);
    EXPECT_EQ(deep.at({110, 3}), 25u);
    EXPECT_EQ(deep.size(), 8u);
    StartFloor(kLateSetFloor);
    const sim::PopRows early = MonsterRowsHeld();
    EXPECT_EQ(MonstersOn(kLateSetFloor), (sim::PopWeights{{{88, 1}, 9}, {{100, 1}, 7}, {{100, 2}, 3}, {{143, 1}, 3}}));

    NewTurn(kAlwaysLateTurns);
    EXPECT_EQ(MonsterRowsHeld(), RowBytes(kSpreadRows));
    const sim::PopWeights late = MonstersOn(kLateSetFloor);
    EXPECT_EQ(late.size(), 10u);
    EXPECT_EQ(late.at({100, 1}), 7u);
    EXPECT_EQ(late.at({143, 1}), 5u);

    NewTurn(kNeverLateTurns);
    EXPECT_EQ(MonsterRowsHeld(), early);
}

// The own rows in order, each dungeon row replaced; a few floors' weights.
TEST_F(NightmareMPPop, TrapTable) {
    hacks::VeyraHackNightmareMP& hack = PlayOwn();
    StartFloor(6);
    const sim::TrapTable table = sim::TrapTableOf(hack.trapPop);
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(table.front(), std::make_tuple(4, 1, 100, 10));
    EXPECT_EQ(table[7], std::make_tuple(11, 80, 100, 35));
    EXPECT_EQ(table[12], std::make_tuple(20, 1, 20, 1));
    EXPECT_EQ(table[13], std::make_tuple(20, 21, 100, 10));
    EXPECT_EQ(table[19], std::make_tuple(28, 20, 79, 10));
    EXPECT_EQ(table.back(), std::make_tuple(39, 11, 100, 10));
    std::vector<int> kinds;
    for (const auto& row : table) kinds.push_back(std::get<0>(row));
    EXPECT_EQ(kinds, (std::vector<int>{4,  5,  6,  7,  8,  10, 11, 11, 16, 17, 18, 19, 20, 20, 21,
                                       23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39}));
    EXPECT_EQ(hack.trapPop.mode, 0u);
    EXPECT_EQ(hack.trapPop.dungeonType, 16u);

    struct Case {
        std::uint16_t floor;
        std::uint32_t total;
        std::map<int, std::uint32_t> kinds;  // 0: no row of the kind on the floor
    };
    const Case cases[] = {
        {1, 194, {{6, 0}, {11, 10}, {20, 1}, {25, 1}, {28, 0}, {36, 0}, {39, 0}, {9, 0}}},
        {10, 224, {{6, 10}, {7, 10}, {36, 10}, {39, 0}}},
        {20, 172, {{20, 1}, {28, 10}, {11, 0}, {39, 10}}},
        {79, 181, {{20, 10}, {28, 10}, {11, 0}}},
        {80, 206, {{28, 0}, {11, 35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        const sim::PopWeights on = TrapsOn(c.floor);
        std::uint32_t total = 0;
        for (const auto& entry : on) total += entry.second;
        EXPECT_EQ(total, c.total);
        for (const auto& [kind, weight] : c.kinds) {
            const auto found = on.find({kind, 0});
            EXPECT_EQ(found == on.end() ? 0u : found->second, weight) << "kind " << kind;
        }
    }
}

// Each kind's weight in the written lists after the edits, by pop type.
TEST_F(NightmareMPPop, ItemEdits) {
    using PerList = std::map<int, std::uint32_t>;
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        // Kinds that become 40 or 76 everywhere.
        {40, {{0, 30}, {15, 10}, {16, 10}}},
        {76, {{0, 10}, {2, 10}, {15, 10}}},
        {32, {}}, {12, {}}, {17, {}}, {72, {}}, {53, {}}, {54, {}},
        // Pop numbers by floor and shop lists.
        {1, {{0, 145}, {15, 10}}},
        {5, {{0, 45}, {15, 20}}},
        {90, {{0, 25}, {15, 15}}},
        {86, {{0, 55}, {15, 45}}},
        {161, {{0, 7}, {15, 7}}},
        // Removed everywhere.
        {105, {}}, {103, {}}, {99, {}}, {87, {}}, {97, {}},
        // 401 leaves the floor lists only; 400 becomes 388 in the shops only.
        {401, {{15, 10}}},
        {400, {{0, 10}}},
        {388, {{15, 10}}},
    };
    PlayOwn();
    StartFloor(6);
    for (const auto& [kind, weights] : cases) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights);
    }
}

}  // namespace
