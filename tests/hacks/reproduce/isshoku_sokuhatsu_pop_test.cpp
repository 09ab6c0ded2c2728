// IsshokuSokuhatsu's monster, trap and item tables, built through the driver
// and written by floor starts into a block of the test's own (room for every
// row, so that nothing is drawn).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/isshoku_sokuhatsu_fixture.h"
#include "support/section_rows.h"

namespace {

constexpr std::size_t kMonsterRows = 20;
constexpr std::size_t kTrapRows = 20;
constexpr std::uint8_t kUnlistedFloor = 150;
// Rows of each item list before its end mark; filler kinds past the item
// kinds, which the merge drops.
constexpr int kListRows = 45;
constexpr int kNormalShopRows = 160;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;

// The block's own item lists by pop type: {weight, kind}. Grass (6) and the
// grass shop (20) are no tables of the hack.
const std::map<int, std::vector<sim::PopEntrySpec>> kIsshokuOwnItems = {
    {0, {{10, 9}, {10, 1}}},
    {6, {{10, 157}, {7, 158}}},
    {15, {{10, 9}}},
    {20, {{10, 157}}},
};

sim::DungeonBlockSpec IsshokuPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 73, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}.
    spec.traps = {{1, 99, 5, 17}, {1, 99, 5, 18}, {1, 99, 7, 4},  {1, 99, 5, 19},
                  {3, 18, 6, 8},  {1, 99, 5, 28}, {1, 99, 5, 29}, {30, 70, 3, 23}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kIsshokuOwnItems, kListRows, kNormalShopRows, kFillerKind);
    return spec;
}

using sim::TypeKey;
using Weights = sim::PopWeights;
using PerList = std::map<int, std::uint32_t>;  // pop type -> weight

class IsshokuSokuhatsuPop : public sim::WrittenPopRows<sim::IsshokuSokuhatsuTest, kMonsterRows, kTrapRows> {
protected:
    Isshoku& PlayOwn(std::uint16_t floor = 5) { return SelectIn<Isshoku>(IsshokuPopBlock(), floor); }

    // The type ids' keys with their weights.
    static Weights Types(const std::vector<std::pair<int, std::uint32_t>>& types) {
        Weights weights;
        for (const auto& [type, weight] : types) weights[TypeKey(type)] += weight;
        return weights;
    }
};

// Family, level, pop number.
using MonsterEntry = std::tuple<int, int, int>;

// 177 rows from nothing, each on one floor but the last two; a floor's rows
// in the order listed, across the switch from the first rows to the later.
TEST_F(IsshokuSokuhatsuPop, MonsterTableBuiltFromNothing) {
    Isshoku& hack = PlayOwn();
    hack.monsterPop.table.push_back({1, 99, 7, 73, 1, 0});
    hack.monsterPop.dungeonType = 15;
    hack.monsterPop.mode = 2;
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    EXPECT_EQ(hack.monsterPop.table.size(), 177u);
    EXPECT_EQ(hack.monsterPop.dungeonType, 16u);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
    EXPECT_TRUE(hack.monsterPop.enabled);
    EXPECT_TRUE(hack.monsterPop.dirty);

    const auto entry = [](int type, int pop) {
        const sim::PopKey key = TypeKey(type);
        return MonsterEntry{key.first, key.second, pop};
    };
    struct Case {
        std::uint16_t floor;
        std::vector<MonsterEntry> rows;
    };
    const Case cases[] = {
        {1, {entry(200, 10)}},
        {3, {entry(268, 10), entry(243, 5), entry(350, 5)}},
        {5, {entry(278, 10), entry(317, 10), entry(305, 10), entry(197, 10), entry(175, 10)}},
        {6, {entry(252, 6), entry(279, 10), entry(283, 4), entry(255, 10)}},
        {8, {entry(301, 3), entry(265, 10), entry(233, 10), entry(174, 5), entry(295, 1), entry(243, 5)}},
        {44, {entry(204, 2), entry(218, 10)}},
    };
    for (const Case& c : cases) {
        std::vector<MonsterEntry> rows;
        for (const hack::PopData& row : hack.monsterPop.table) {
            EXPECT_EQ(row.extra, 0u);
            if (row.IsOnFloor(c.floor)) rows.emplace_back(row.id, row.level, row.popNumber);
        }
        EXPECT_EQ(rows, c.rows) << "floor " << c.floor;
    }
}

// What the floor starts write into the game's monster rows.
TEST_F(IsshokuSokuhatsuPop, FloorStartWritesTheFloorsMonsters) {
    struct Case {
        std::uint16_t floor;
        Weights weights;
    };
    const Case cases[] = {
        {1, Types({{200, 10}})},
        {4, Types({{298, 10}, {360, 10}, {196, 10}, {314, 10}, {232, 10}, {241, 10}})},
        {22, Types({{304, 3}, {280, 10}, {273, 10}, {270, 10}, {179, 10}, {360, 5}, {262, 3}})},
        {26, Types({{202, 10}, {242, 10}, {172, 5}, {215, 5}, {257, 10}, {263, 3}, {245, 4}, {359, 4}})},
        {43, Types({{189, 5}, {216, 5}, {258, 10}})},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.weights);
    }
}

TEST_F(IsshokuSokuhatsuPop, DeepFloorsHoldOnlyTwoMonsters) {
    const Weights deep = Types({{204, 2}, {218, 10}});
    PlayOwn();
    for (std::uint16_t floor = 44; floor <= 99; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        EXPECT_EQ(MonstersOn(floor), deep);
    }
}

// The dungeon's trap rows in order without kinds 17, 18, 19, 28 and 29.
TEST_F(IsshokuSokuhatsuPop, TrapTableIsTheDungeonsWithoutFiveKinds) {
    Isshoku& hack = PlayOwn();
    hack.trapPop.table.push_back({1, 99, 5, 30, 0, 0});
    Run(&hack::VeyraHack::SetTrapPopControlData);
    EXPECT_EQ(sim::TrapTableOf(hack.trapPop), (sim::TrapTable{{4, 1, 9999, 7}, {8, 3, 20, 6}, {23, 30, 9999, 3}}));
    EXPECT_EQ(hack.trapPop.dungeonType, 16u);
    EXPECT_TRUE(hack.trapPop.enabled);

    struct Case {
        std::uint16_t floor;
        Weights weights;
    };
    const Case cases[] = {
        {1, {{{4, 0}, 7}}},
        {5, {{{4, 0}, 7}, {{8, 0}, 6}}},
        {30, {{{4, 0}, 7}, {{23, 0}, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(TrapsOn(c.floor), c.weights);
    }
}

// Rows per pop type as built; the others stay empty.
TEST_F(IsshokuSokuhatsuPop, ItemTablesRowCounts) {
    Isshoku& hack = PlayOwn();
    hack.itemPop.GetTable(6)->push_back({1, 99, 10, 157, 0, 0});
    Run(&hack::VeyraHack::SetItemPopControlData);
    const std::map<int, std::size_t> counts = {{0, 34},  {1, 29},  {2, 21},  {5, 4},   {7, 30},
                                               {9, 22},  {10, 11}, {15, 156}, {16, 22}, {17, 24},
                                               {18, 28}, {19, 3},  {21, 21}, {22, 11}, {25, 41}};
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        if (table == nullptr) continue;
        const auto count = counts.find(popType);
        EXPECT_EQ(table->size(), count == counts.end() ? 0u : count->second) << "pop type " << popType;
    }
    EXPECT_EQ(hack.itemPop.dungeonType, 16u);
    EXPECT_TRUE(hack.itemPop.enabled);
}

// The kinds' weights in each list after the floor start: the early weapon
// rows, rows of floor ranges, and the grass lists the game keeps.
TEST_F(IsshokuSokuhatsuPop, FloorStartWritesTheItemLists) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        {1, 19, {{0, 40}, {15, 40}, {16, 20}}},
        {5, 19, {{0, 40}, {15, 40}, {16, 20}}},
        {6, 19, {{0, 20}, {15, 40}, {16, 20}}},
        {99, 19, {{0, 20}, {15, 40}, {16, 20}}},
        {5, 20, {{0, 40}}},
        {6, 20, {{0, 10}}},
        {5, 22, {{0, 40}}},
        {6, 22, {{0, 10}}},
        {5, 25, {{0, 40}}},
        {6, 25, {{0, 10}}},
        {1, 26, {{0, 40}}},
        {99, 26, {{0, 10}}},
        {5, 39, {{0, 40}}},
        {6, 39, {{0, 10}}},
        {5, 1, {{0, 40}, {15, 40}, {16, 100}}},
        // The dungeon's own row leaves the weapon list and the shop.
        {5, 9, {}},
        {5, 191, {{7, 100}, {15, 200}, {18, 200}}},
        {6, 191, {{7, 50}, {15, 200}, {18, 200}}},
        {13, 567, {{15, 15}}},
        {14, 567, {{9, 9}, {15, 15}}},
        {33, 567, {{9, 9}, {15, 15}}},
        {34, 567, {}},
        {40, 376, {{9, 10}, {15, 5}, {25, 5}}},
        {41, 376, {{9, 10}, {15, 10}, {25, 10}}},
        {61, 376, {{9, 10}, {25, 10}}},
        {40, 377, {}},
        {41, 377, {{15, 5}, {25, 5}}},
        {40, 352, {{9, 30}, {15, 50}, {25, 50}}},
        {41, 352, {{9, 30}, {15, 50}, {25, 50}}},
        {5, 151, {{5, 11}, {15, 700}, {19, 700}}},
        {5, 105, {{2, 20}, {21, 20}}},
        {5, 390, {{15, 10}, {22, 100}}},
        // Grass: the game's own lists, but the normal shop's row.
        {5, 157, {{6, 10}, {15, 300}, {20, 10}}},
        {5, 158, {{6, 7}, {15, 500}}},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " kind " + std::to_string(c.kind));
        StartFloor(c.floor);
        EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutList), c.weights);
    }
}

}  // namespace
