// ChouhiHard's and ChouhiHard2's appearance tables as floor starts and new
// turns write them into a block of the test's own (its monster, trap, item
// and house lists hold the kinds the edits name): the late monsters and
// their 800-turn switch, the pits, the technique books, both normal shops
// and ChouhiHard2's house.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chouhi_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/monster_pop_control.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "written_pop_rows.h"

namespace {

using Key = sim::PopKey;
using Weights = sim::PopWeights;
using KindWeights = std::map<std::uint16_t, std::uint32_t>;
using sim::TypeKey;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 30;
constexpr std::size_t kHouseRows = 6;
constexpr std::uint8_t kUnlistedFloor = 150;
// Entries that give each list room.
constexpr int kFillerEntries = 20;
constexpr int kNormalShopFillers = 70;
// Past the item merge's kinds.
constexpr std::uint16_t kUnmergedKind = 640;
constexpr int kNormalShop = 15;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{5, 300}}},
    {8, {{9, 300}, {9, 323}, {9, 271}, {9, 296}, {9, 319}, {9, 290}}},
    {15, {{12, 192}, {4, 106}, {8, 300}, {6, 271}}},
    {27, {{9, 323}, {9, 271}, {9, 329}}},
};

sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(game::kDungeonChouhi);
    // {first floor, floors, weight, family, level}.
    spec.monsters = {{1, 99, 6, 94, 1}, {1, 99, 6, 94, 2}, {1, 99, 4, 102, 3}, {1, 99, 3, 120, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}.
    spec.traps = {{1, 99, 3, 28}, {1, 99, 8, 4}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});

    // One list per pop type, the hack's kinds first; the helper's kinds lie
    // past the merge's from pop type 4 on.
    sim::OneItemListPerPopType(spec, kFillerEntries, kNormalShopFillers);
    for (const auto& [popType, own] : kOwnItems) {
        const bool shop = popType >= game::kFirstShopPopType;
        auto& list = shop ? spec.shops.lists[static_cast<std::size_t>(popType - game::kFirstShopPopType)]
                          : spec.items.lists[static_cast<std::size_t>(popType)];
        list.insert(list.begin(), own.begin(), own.end());
    }

    // House kind 1: 73/1 and the astral devil (92/4); the others 74/1 on.
    for (std::size_t j = 0; j < spec.houseLists.size(); ++j) {
        spec.houseLists[j].assign(kHouseRows, {10, static_cast<std::uint8_t>(73 + j), 1});
    }
    spec.houseLists[0] = {{10, 73, 1}, {10, 92, 4}, {10, 73, 1}, {10, 73, 1}, {10, 73, 1}, {10, 73, 1}};
    return spec;
}

class ChouhiTables : public sim::WrittenPopRows<sim::ChouhiTest, kMonsterRows, kTrapRows> {
protected:
    static std::string NameOf(Variant variant) { return variant == kHard2 ? "ChouhiHard2" : "ChouhiHard"; }

    hacks::VeyraHackChouhiHard& PlayOwn(Variant variant) {
        UseDungeon(OwnBlock());
        Dungeon().Enter(1);
        SetTurns(10);
        Tick();
        if (variant == kHard2) return Select<hacks::VeyraHackChouhiHard2>();
        return Select<hacks::VeyraHackChouhiHard>();
    }

    static std::uint32_t WeightOf(const Weights& weights, const Key& key) {
        const auto found = weights.find(key);
        return found == weights.end() ? 0 : found->second;
    }
    // A list's kinds the merge keeps, and their weights.
    KindWeights ListKinds(int popType) {
        KindWeights kinds;
        for (const sim::ItemListRow& row : sim::ItemListRows(Mem(), popType)) {
            if (row.kind != 0 && row.kind < kUnmergedKind) kinds[row.kind] += row.weight;
        }
        return kinds;
    }
    std::size_t ListEntries(int popType) {
        std::size_t count = 0;
        for (const sim::ItemListRow& row : sim::ItemListRows(Mem(), popType)) count += row.kind != 0 && row.kind < kUnmergedKind;
        return count;
    }
};

// The late monsters make rows only from turn 800; the switch marks the
// table written only when the mode changes (in mode 0 an unmarked table
// writes nothing), and the first turn of a new floor goes back to mode 2.
TEST_F(ChouhiTables, LateMonstersFromTurn800) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        int type;  // the late monster of the floor
    };
    const Case cases[] = {
        {kHard, 50, 264}, {kHard, 30, 264}, {kHard, 80, 170}, {kHard, 93, 170}, {kHard, 94, 204},
        {kHard2, 25, 264}, {kHard2, 79, 264}, {kHard2, 85, 170}, {kHard2, 99, 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor));
        hacks::VeyraHackChouhiHard& hack = PlayOwn(c.variant);
        StartFloor(c.floor);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
        EXPECT_EQ(WeightOf(MonstersOn(c.floor), TypeKey(c.type)), 0u);
        NewTurn(799);
        EXPECT_EQ(WeightOf(MonstersOn(c.floor), TypeKey(c.type)), 0u);

        hack.monsterPop.enabled = false;
        NewTurn(800);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopAll);
        EXPECT_TRUE(hack.monsterPop.enabled);
        const Weights late = MonstersOn(c.floor);
        EXPECT_EQ(WeightOf(late, TypeKey(c.type)), 20u);

        hack.monsterPop.enabled = false;
        Mem().SetU8(game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection].Value(), 0);
        NewTurn(801);
        EXPECT_FALSE(hack.monsterPop.enabled);
        EXPECT_EQ(Mem().U8(game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection].Value()), 0);

        const auto next = static_cast<std::uint16_t>(c.floor == 99 ? 98 : c.floor + 1);
        StartFloor(next);
        hack.monsterPop.enabled = false;
        NewTurn(1);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
        EXPECT_TRUE(hack.monsterPop.enabled);
    }
    // ChouhiHard's devil kangaroo starts on floor 30, ChouhiHard2's on 25.
    PlayOwn(kHard);
    StartFloor(29);
    NewTurn(800);
    EXPECT_EQ(WeightOf(MonstersOn(29), TypeKey(264)), 0u);
}

// ChouhiHard drops 94/1 only; ChouhiHard2 keeps it and moves its own
// monsters to their floors.
TEST_F(ChouhiTables, OwnMonsterEdits) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        Key key;
        std::uint32_t weight;
    };
    const Case cases[] = {
        {kHard, 5, {94, 1}, 0},          {kHard, 5, {120, 1}, 3},          {kHard2, 5, {94, 1}, 6},
        {kHard, 45, TypeKey(238), 4},    {kHard2, 45, TypeKey(238), 10},  {kHard2, 47, TypeKey(238), 0},
        {kHard2, 61, TypeKey(238), 10},  {kHard2, 88, TypeKey(267), 5},   {kHard2, 89, TypeKey(267), 10},
        {kHard2, 95, TypeKey(202), 10},  {kHard2, 55, TypeKey(281), 10},  {kHard2, 55, TypeKey(316), 10},
        {kHard2, 88, TypeKey(311), 10},  {kHard2, 88, TypeKey(288), 5},   {kHard2, 82, TypeKey(285), 0},
        {kHard2, 99, TypeKey(285), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor) + " family " +
                     std::to_string(c.key.first) + "/" + std::to_string(c.key.second));
        PlayOwn(c.variant);
        StartFloor(c.floor);
        EXPECT_EQ(WeightOf(MonstersOn(c.floor), c.key), c.weight);
    }
}

// The pit weighs 5 on floors 80-81, 87-89 and 91-93, 10 on the others but
// floor 99, which has none; other traps stay.
TEST_F(ChouhiTables, PitsByFloor) {
    const std::pair<std::uint16_t, std::uint32_t> cases[] = {{1, 10}, {79, 10}, {80, 5}, {81, 5}, {82, 10},
                                                             {88, 5}, {90, 10}, {92, 5}, {98, 10}, {99, 0}};
    for (const Variant variant : kVariants) {
        PlayOwn(variant);
        for (const auto& [floor, weight] : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(floor));
            StartFloor(floor);
            Weights expected{{{4, 0}, 8}};
            if (weight != 0) expected[{28, 0}] = weight;
            EXPECT_EQ(TrapsOn(floor), expected);
        }
    }
}

// Books 300 and 323 leave every list; the floor and book-shop lists gain a
// 271 of weight 10 beside their own, which weighs 1.
TEST_F(ChouhiTables, TechniqueBookWeights) {
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        PlayOwn(variant);
        StartFloor(5);
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            if (popType == 13) continue;  // no list of the hack's
            const KindWeights kinds = ListKinds(popType);
            EXPECT_FALSE(kinds.contains(300)) << popType;
            EXPECT_FALSE(kinds.contains(323)) << popType;
        }
        EXPECT_EQ(ListKinds(8), (KindWeights{{271, 11}, {296, 2}, {319, 11}, {290, 9}}));
        EXPECT_EQ(ListKinds(27), (KindWeights{{271, 11}, {329, 6}}));
    }
}

// The normal shop holds exactly the class's list whatever the dungeon's own
// was; ChouhiHard2's 315 and 194 weigh by floor.
TEST_F(ChouhiTables, NormalShops) {
    const KindWeights hard = {
        {19, 10},  {57, 10},  {256, 5},  {262, 5},  {265, 10}, {266, 10}, {267, 10}, {268, 10}, {269, 10},
        {270, 10}, {257, 10}, {259, 5},  {264, 5},  {258, 10}, {260, 5},  {271, 10}, {274, 10}, {277, 5},
        {279, 10}, {292, 5},  {294, 5},  {302, 10}, {298, 5},  {299, 5},  {282, 10}, {284, 10}, {283, 10},
        {288, 10}, {312, 80}, {314, 5},  {315, 3},  {316, 10}, {319, 10}, {329, 3},  {328, 3},  {324, 10},
        {322, 2},  {321, 5},  {325, 10}, {326, 10}, {327, 10}, {306, 3},  {307, 5},  {308, 5},  {309, 10},
        {305, 10}, {331, 1},  {296, 1},  {286, 1},  {291, 1},  {396, 10},
    };
    ASSERT_EQ(hard.size(), 51u);
    PlayOwn(kHard);
    StartFloor(5);
    EXPECT_EQ(ListKinds(kNormalShop), hard);
    EXPECT_EQ(ListEntries(kNormalShop), 51u);

    // ChouhiHard2: mostly three times the weight, 318, 320 and 25 added.
    KindWeights hard2;
    for (const auto& [kind, weight] : hard) hard2[kind] = 3 * weight;
    for (const std::uint16_t kind : {284, 288, 305}) hard2[kind] = 27;
    hard2[318] = 12;
    hard2[320] = 27;
    hard2[25] = 18;
    struct Band {
        std::uint16_t floor;
        std::uint32_t of315, of194;
    };
    for (const Band band : {Band{33, 8, 1}, Band{34, 7, 2}, Band{66, 7, 2}, Band{67, 5, 4}, Band{99, 5, 4}}) {
        SCOPED_TRACE("ChouhiHard2 floor " + std::to_string(band.floor));
        PlayOwn(kHard2);
        StartFloor(band.floor);
        hard2[315] = band.of315;
        hard2[194] = band.of194;
        EXPECT_EQ(ListKinds(kNormalShop), hard2);
        EXPECT_EQ(ListEntries(kNormalShop), 55u);
    }
}

// ChouhiHard2's house kind 1: the astral devil on floors 1-7 and 48-99, the
// rice-ball master on 8-47, beside the dungeon's other monsters.
TEST_F(ChouhiTables, Hard2HouseKind1ByFloor) {
    const Key astral = TypeKey(213);
    const Key master = TypeKey(208);
    const Key own{73, 1};
    const std::pair<std::uint16_t, std::set<Key>> cases[] = {
        {1, {own, astral}},  {7, {own, astral}},  {8, {own, master}}, {47, {own, master}},
        {48, {own, astral}}, {99, {own, astral}},
    };
    PlayOwn(kHard2);
    for (const auto& [floor, expected] : cases) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        const std::vector<std::uint8_t> rows = sim::HouseListRows(Mem(), 1);
        std::set<Key> held;
        for (std::size_t at = 0; at + game::kPopEntrySize <= rows.size(); at += game::kPopEntrySize) {
            if (rows[at] != 0) held.insert({rows[at + 2], rows[at + 3]});
        }
        EXPECT_EQ(held, expected);
    }
}

}  // namespace
