// ChaoticMP+'s appearance tables as floor starts write them into a type-16
// block of the test's own: the fixed monster and trap lists, and the item
// edits over the block's own item lists.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "support/section_rows.h"

namespace {

using Key = std::pair<std::uint8_t, std::uint8_t>;  // family, level
using Weights = std::map<Key, std::uint32_t>;
using List = std::vector<sim::ItemListRow>;

constexpr std::size_t kMonsterRowWidth = 6;
constexpr std::size_t kTrapRowWidth = 4;
// Fewer trap rows than the merged table, more than any floor's: each floor
// start writes the floor's own rows.
constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 30;
// Filler entries that give each list room; their kinds lie past the merge's
// and never reach the game again.
constexpr int kFillerEntries = 30;
constexpr std::uint16_t kFillerKind = 1000;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {6, {{7, 168}, {7, 169}}},
    {7, {{30, 197}, {8, 222}}},
    {10, {{20, 400}}},
    {15, {{9, 168}, {9, 169}, {4, 222}, {6, 400}, {3, 197}}},
    {18, {{5, 222}}},
    {20, {{9, 168}, {9, 169}}},
    {22, {{12, 400}}},
};

sim::DungeonBlockSpec OwnBlock() {
    constexpr std::uint8_t kUnlistedFloor = 150;
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters.assign(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps.assign(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    spec.items.lists.clear();
    spec.shops.lists.clear();
    std::vector<int> itemLists;
    std::vector<int> shopLists;
    for (int popType = 0; popType < 28; ++popType) {
        const auto own = kOwnItems.find(popType);
        std::vector<sim::PopEntrySpec> list = own == kOwnItems.end() ? std::vector<sim::PopEntrySpec>{} : own->second;
        for (int k = 0; k < kFillerEntries; ++k) list.push_back({1, static_cast<std::uint16_t>(kFillerKind + k)});
        const bool shop = popType >= game::kFirstShopPopType;
        auto& lists = shop ? spec.shops.lists : spec.items.lists;
        (shop ? shopLists : itemLists).push_back(static_cast<int>(lists.size()));
        lists.push_back(std::move(list));
    }
    spec.items.tables.assign(spec.items.tables.size(), itemLists);
    spec.shops.tables.assign(spec.shops.tables.size(), shopLists);
    return spec;
}

class ChaoticPop : public sim::ChaoticMpTest {
protected:
    void SetUp() override { Play(OwnBlock()); }

    std::uint16_t WeightTotal(game::ObjField<std::uint16_t> field) {
        return Mem().Get(game.Record(game::ObjTable::kDungeonStateRecord) + field);
    }
    // The floor's written rows of the section; each must cover the floor,
    // and their weights sum to the floor's total.
    sim::PopRows WrittenOn(std::uint16_t floor, game::DungeonSection section, std::size_t width,
                           std::size_t capacity, game::ObjField<std::uint16_t> total) {
        StartFloor(floor);
        const sim::PopRows rows = sim::PopSectionRows(Mem(), section, width, capacity);
        for (const std::vector<std::uint8_t>& row : rows) {
            EXPECT_TRUE(row[0] <= floor && floor < row[0] + row[1]) << "kind " << int{row[3]};
        }
        EXPECT_EQ(WeightTotal(total), sim::WeightOn(rows, floor));
        return rows;
    }
    Weights MonstersOn(std::uint16_t floor) {
        Weights weights;
        for (const std::vector<std::uint8_t>& row : WrittenOn(floor, game::kMonsterRowSection, kMonsterRowWidth,
                                                              kMonsterRows,
                                                              game::DungeonStateRecord::kMonsterPopTotal)) {
            weights[{row[4], row[5]}] += row[2];
        }
        return weights;
    }
    std::map<std::uint8_t, std::uint32_t> TrapsOn(std::uint16_t floor) {
        std::map<std::uint8_t, std::uint32_t> weights;
        for (const std::vector<std::uint8_t>& row : WrittenOn(floor, game::kTrapRowSection, kTrapRowWidth, kTrapRows,
                                                              game::DungeonStateRecord::kTrapPopTotal)) {
            weights[row[3]] += row[2];
        }
        return weights;
    }
};

TEST_F(ChaoticPop, MonsterFloors) {
    const std::pair<std::uint16_t, Weights> cases[] = {
        {1, {{{88, 1}, 10}, {{88, 2}, 10}, {{91, 1}, 1}, {{103, 1}, 10}}},
        {2, {{{88, 1}, 10}, {{88, 2}, 10}, {{91, 1}, 1}, {{103, 1}, 10}, {{122, 1}, 5}}},
        // The pelican floor: its four levels alone.
        {47, {{{123, 1}, 20}, {{123, 2}, 20}, {{123, 3}, 20}, {{123, 4}, 20}}},
        {100, {}},
    };
    for (const auto& [floor, weights] : cases) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(MonstersOn(floor), weights);
    }
    // Family 91 on every floor from 1 to 93 but 47.
    for (const auto& [floor, weight] : {std::pair<std::uint16_t, std::uint32_t>{46, 1}, {47, 0}, {48, 1}, {93, 1},
                                        {94, 0}}) {
        SCOPED_TRACE(floor);
        const Weights on = MonstersOn(floor);
        const auto found = on.find({91, 1});
        EXPECT_EQ(found == on.end() ? 0 : found->second, weight);
    }
}

TEST_F(ChaoticPop, TrapFloors) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t kind;
        std::uint32_t weight;  // 0: not on the floor
    };
    const Case cases[] = {
        // The fake stairs from 51 on.
        {50, 24, 0}, {51, 24, 4}, {80, 24, 4}, {81, 24, 10},
        // The summoning switch.
        {80, 29, 20}, {81, 29, 60},
        // The small mine and the pit end at 93; the large mine weighs 40 from 94.
        {93, 30, 20}, {93, 28, 10}, {93, 31, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + ", kind " + std::to_string(c.kind));
        const std::map<std::uint8_t, std::uint32_t> on = TrapsOn(c.floor);
        const auto found = on.find(c.kind);
        EXPECT_EQ(found == on.end() ? 0 : found->second, c.weight);
    }
    const std::map<std::uint8_t, std::uint32_t> deepest = {
        {4, 20},  {8, 10},  {10, 10}, {17, 10}, {18, 10}, {19, 20}, {20, 20}, {21, 20},
        {23, 20}, {24, 20}, {29, 60}, {31, 40}, {33, 20}, {35, 20}, {38, 20},
    };
    for (const std::uint16_t floor : {94, 97, 100}) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(TrapsOn(floor), deepest);
    }
}

// The edits over the block's own lists, as each list is written on floors
// 60 and 61.
TEST_F(ChaoticPop, ItemEditsOverTheDungeonsLists) {
    struct Case {
        int popType;
        List floor60;
        List floor61;
    };
    const List grassShop60 = {{168, 18}, {169, 2}};
    const List grassShop61 = {{168, 35}, {169, 5}};
    const Case cases[] = {
        // The normal shop: 168 and 169 by floors, 222 gone, 218 added, 400 sold as 388.
        {15, {{168, 18}, {169, 2}, {197, 3}, {218, 19}, {388, 6}}, {{168, 35}, {169, 5}, {197, 3}, {218, 19}, {388, 6}}},
        {20, grassShop60, grassShop61},
        // The grass floor table keeps its new pop numbers on every floor.
        {6, grassShop60, grassShop60},
        // The scroll floor table: 197 ends at 10.
        {7, {{197, 10}, {218, 14}}, {{197, 10}, {218, 14}}},
        {18, {{218, 19}}, {{218, 19}}},
        // 400 changes kind in the shops only.
        {22, {{388, 12}}, {{388, 12}}},
        {10, {{400, 20}}, {{400, 20}}},
    };
    StartFloor(60);
    for (const Case& c : cases) EXPECT_EQ(sim::ItemListRows(Mem(), c.popType), c.floor60) << c.popType;
    StartFloor(61);
    for (const Case& c : cases) EXPECT_EQ(sim::ItemListRows(Mem(), c.popType), c.floor61) << c.popType;
}

}  // namespace
