// MonsterPlusAllstar's item, trap and monster-house tables: what each floor
// gets after the merge, the treasure floors of a found golden room, and the
// rows written into the dungeon block.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "allstar_pass.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/house_pop_support.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

namespace {

using hack::PopData;
using hack::PopTable;
using Weights = std::map<std::uint16_t, int>;
using Bytes = std::vector<std::uint8_t>;

// Each kind's weight on the floor, summed over the entries valid there.
Weights WeightsOn(const PopTable& table, std::uint16_t floor) {
    Weights weights;
    for (const PopData& entry : table) {
        if (entry.IsOnFloor(floor) && entry.popNumber != 0) weights[entry.id] += entry.popNumber;
    }
    return weights;
}

int Total(const Weights& weights) {
    int total = 0;
    for (const auto& [kind, weight] : weights) total += weight;
    return total;
}

class AllstarTables : public sim::AllstarPass {
protected:
    // The item tables of the floor, merged: pop type -> weights there.
    std::map<int, Weights> ItemsOn(std::uint16_t floor) {
        OnFloor(floor);
        Hack().SetItemPopControlData();
        hack::ItemPopControl& items = Hack().itemPop;
        EXPECT_EQ(items.dungeonType, kDungeonType);
        EXPECT_EQ(items.mode, 0u);
        EXPECT_TRUE(items.enabled);
        items.Reorganization();
        std::map<int, Weights> tables;
        for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
            const PopTable* table = items.GetTable(popType);
            if (table == nullptr) continue;
            Weights weights = WeightsOn(*table, floor);
            if (!weights.empty()) tables[popType] = std::move(weights);
        }
        return tables;
    }
    // The trap table filled on the floor and merged.
    PopTable TrapsOn(std::uint16_t floor) {
        OnFloor(floor);
        Hack().SetTrapPopControlData();
        Hack().trapPop.Reorganization();
        return Hack().trapPop.table;
    }
};

TEST_F(AllstarTables, ItemGroupsExpandToTheirTables) {
    const std::pair<int, std::vector<int>> groups[] = {
        {106, {0, 15, 16}}, {107, {1, 15, 17}}, {108, {2, 15, 21}}, {109, {3, 15, 23}},
        {4, {4}},           {111, {5, 15, 19}}, {112, {6, 15, 20}}, {113, {7, 15, 18}},
        {115, {9, 15, 25}}, {116, {10, 15, 22}}, {15, {15}},
    };
    for (const auto& [group, tables] : groups) EXPECT_EQ(game::ExpandItemPopTypes(group), tables) << group;
}

TEST_F(AllstarTables, OrdinaryFloorItems) {
    // A left-over entry of another dungeon type goes.
    Hack().itemPop.AddWithPopNum(12, 5, 300);
    Hack().itemPop.dungeonType = 2;
    const std::map<int, Weights> tables = ItemsOn(5);

    // Kinds and weight total per filled table; every category shop is empty.
    const std::map<int, std::pair<std::size_t, int>> figures{
        {0, {30, 895}}, {1, {30, 1009}}, {2, {22, 560}}, {3, {5, 62}},   {4, {2, 70}},      {5, {7, 56}},
        {6, {27, 453}}, {7, {43, 613}},  {9, {29, 420}}, {10, {17, 343}}, {15, {218, 10000}},
    };
    std::map<int, std::pair<std::size_t, int>> found;
    for (const auto& [popType, weights] : tables) found[popType] = {weights.size(), Total(weights)};
    EXPECT_EQ(found, figures);

    Weights floor;
    for (const auto& [popType, weights] : tables) {
        if (popType != 15) floor.insert(weights.begin(), weights.end());
    }
    const Weights& shop = tables.at(15);
    for (const std::uint16_t kind : {9, 11, 16, 21, 30, 35, 60, 62, 93, 97, 99, 106, 154, 162, 227, 362, 381}) {
        EXPECT_FALSE(floor.contains(kind) || shop.contains(kind)) << kind;
    }
    for (const std::uint16_t kind : {15, 22, 26, 36, 63, 72, 92, 112, 200, 215, 333, 358, 377, 405}) {
        EXPECT_TRUE(!floor.contains(kind) && shop.contains(kind)) << kind;
    }
    for (const std::uint16_t kind : {8, 82, 150, 197, 368, 394, 400, 142, 145}) {
        EXPECT_TRUE(floor.contains(kind) && !shop.contains(kind)) << kind;
    }
    EXPECT_EQ(shop.at(567), 20);
    EXPECT_EQ(tables.at(7).at(331), 5);
    EXPECT_EQ(shop.at(109), 105);
}

TEST_F(AllstarTables, TreasureFloorItems) {
    const Weights treasure{{4, 2},   {6, 1},   {8, 4},   {10, 2},  {24, 2},  {28, 2},   {29, 1},  {32, 4},
                           {39, 2},  {49, 3},  {52, 4},  {54, 3},  {58, 3},  {65, 1},   {67, 2},  {109, 2},
                           {191, 2}, {203, 10}, {204, 8}, {205, 2}, {388, 5}, {391, 13}, {405, 2}};
    const Weights shallowPrizes{{12, 5},  {15, 3},  {17, 3},  {22, 5},  {26, 1},   {36, 3},  {47, 5},
                                {50, 3},  {53, 3},  {63, 3},  {79, 2},  {93, 3},   {105, 3}, {106, 2},
                                {108, 10}, {214, 3}, {215, 3}, {333, 10}, {390, 5}, {401, 5}, {567, 20}};
    const Weights middlePrizes{{12, 5}, {22, 5}, {50, 5}, {108, 10}, {215, 5}, {390, 5}, {401, 5}, {567, 60}};
    const std::pair<std::uint16_t, const Weights*> cases[] = {
        {16, &treasure}, {17, &treasure},      {19, &treasure},     {20, &shallowPrizes},
        {40, &shallowPrizes}, {70, &middlePrizes}, {90, nullptr},
    };
    const std::map<int, Weights> ordinary = ItemsOn(5);
    for (const auto& [floor, weights] : cases) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        SetFound(true);
        const Weights prize{{35, 100}};
        EXPECT_EQ(ItemsOn(floor), (std::map<int, Weights>{{0, weights == nullptr ? prize : *weights}}));
        SetFound(false);
        EXPECT_EQ(ItemsOn(floor), ordinary);
    }
    SetFound(true);
    EXPECT_EQ(ItemsOn(21), ordinary);
}

// A list as the game gets it: {weight, kind} by kind, then the end mark.
Bytes ItemListBytes(const Weights& weights) {
    Bytes bytes;
    for (const auto& [kind, weight] : weights) {
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(weight), static_cast<std::uint8_t>(weight >> 8),
                                   static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(kind >> 8)});
    }
    bytes.insert(bytes.end(), 4, 0xFF);
    return bytes;
}

TEST_F(AllstarTables, ItemListsWrittenIntoTheDungeon) {
    // One list per pop type, each roomy enough for its table.
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kDungeonType);
    sim::OneItemListPerPopType(spec, 50, 230);
    sim::CustomDungeon dungeon(game, spec);
    const game::DungeonData& data = game::DungeonDataOf(kDungeonType);
    const auto listAddress = [&](int popType) {
        std::vector<game::ItemTableSlot> slots;
        data.ItemTableSlots(popType, slots);
        EXPECT_EQ(slots.size(), 1u);
        const std::uint32_t section = dungeon.Layout().sections[popType < 15 ? 2 : 6];
        return sim::kDefaultDungeonBlock.Value() + section + slots.at(0).offset;
    };
    const auto writesOn = [&](std::uint16_t floor, bool found) {
        dungeon.Enter(floor);
        SetFound(found);
        const std::vector<Write> log = Run([&] {
            Hack().SetItemPopControlData();
            EXPECT_TRUE(Hack().itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart));
        });
        return std::map<std::uint32_t, Bytes>(log.begin(), log.end());
    };

    // The last treasure room's prize alone, in floor table 0.
    EXPECT_EQ(writesOn(70, true), (std::map<std::uint32_t, Bytes>{
                                      {listAddress(0), ItemListBytes({{12, 5}, {22, 5}, {50, 5}, {108, 10},
                                                                      {215, 5}, {390, 5}, {401, 5}, {567, 60}})}}));

    // An ordinary floor: the eleven filled tables, nothing else.
    const std::map<std::uint32_t, Bytes> writes = writesOn(70, false);
    EXPECT_EQ(writes.size(), 11u);
    // clang-format off
    EXPECT_EQ(writes.at(listAddress(3)), (Bytes{25, 0, 129, 0,  25, 0, 130, 0,  10, 0, 131, 0,  1, 0, 132, 0,
                                                1, 0, 133, 0,  0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(writes.at(listAddress(4)), (Bytes{50, 0, 142, 0,  20, 0, 145, 0,  0xFF, 0xFF, 0xFF, 0xFF}));
    // clang-format on
    const Bytes& shop = writes.at(listAddress(15));
    ASSERT_EQ(shop.size(), 219u * 4);
    EXPECT_EQ(Bytes(shop.begin(), shop.begin() + 8), (Bytes{75, 0, 1, 0, 70, 0, 2, 0}));
    EXPECT_EQ(Bytes(shop.end() - 8, shop.end()), (Bytes{20, 0, 0x37, 2, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(AllstarTables, TrapsByFloor) {
    const PopTable traps = TrapsOn(5);
    EXPECT_EQ(Hack().trapPop.dungeonType, kDungeonType);
    EXPECT_TRUE(Hack().trapPop.enabled);

    const Weights floor1 = WeightsOn(traps, 1);
    EXPECT_EQ(floor1, (Weights{{4, 10},  {5, 5},   {8, 10},  {10, 10}, {11, 10}, {16, 10}, {17, 5},  {18, 5},
                               {19, 10}, {21, 10}, {23, 10}, {25, 5},  {26, 5},  {27, 5},  {28, 5},  {29, 10},
                               {30, 5},  {32, 5},  {33, 10}, {34, 10}, {35, 10}, {37, 5}}));
    EXPECT_EQ(Total(floor1), 170);
    for (const std::uint16_t floor : {61, 63, 65}) {
        EXPECT_EQ(WeightsOn(traps, floor), (Weights{{19, 10}, {29, 5}, {30, 20}, {31, 5}, {38, 1}})) << floor;
    }
    for (std::uint16_t floor = 1; floor <= 100; ++floor) {
        const Weights weights = WeightsOn(traps, floor);
        const auto weightOf = [&](std::uint16_t kind) { return weights.contains(kind) ? weights.at(kind) : 0; };
        EXPECT_EQ(weightOf(24), floor >= 91 && floor <= 99 ? 10 : 0) << floor;
        EXPECT_EQ(weightOf(38), floor >= 81 && floor <= 99 ? 20 : floor >= 61 && floor <= 80 ? 1 : 0) << floor;
        EXPECT_FALSE(weights.contains(3)) << floor;
    }
    EXPECT_TRUE(WeightsOn(traps, 100).empty());
}

TEST_F(AllstarTables, TreasureFloorsLoseTheSecondTrapList) {
    const std::pair<std::uint16_t, Weights> cases[] = {
        {16, {{28, 5}}}, {36, {{20, 1}, {28, 10}}}, {66, {{20, 1}, {28, 5}}}, {86, {{20, 1}}}};
    for (const auto& [floor, lost] : cases) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        SetFound(false);
        const Weights kept = WeightsOn(TrapsOn(floor), floor);
        SetFound(true);
        const Weights treasure = WeightsOn(TrapsOn(floor), floor);
        Weights missing;
        for (const auto& [kind, weight] : kept) {
            if (!treasure.contains(kind)) missing[kind] = weight;
        }
        EXPECT_EQ(missing, lost);
        EXPECT_EQ(treasure.size() + lost.size(), kept.size());
    }
}

TEST_F(AllstarTables, TrapRowsWrittenForFloor61) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kDungeonType);
    // Fewer rows than the table holds, more than the floor needs.
    spec.traps.assign(20, {1, 5, 10, 3});
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(61);
    const std::vector<Write> writes = Run([&] {
        Hack().SetTrapPopControlData();
        EXPECT_TRUE(Hack().trapPop.WriteToGame(hack::PopWriteMoment::kFloorStart));
    });

    // {floor byte, count, pop number, kind}, then the end mark.
    const Bytes rows{1, 99, 10, 19, 61, 5, 5, 29, 61, 5, 20, 30, 61, 5, 5, 31, 61, 20, 1, 38, 0xFF, 0xFF, 0xFF, 0xFF};
    const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
    const std::vector<Write> expected{
        {game::TheGameSnapshot().dungeonSections[game::kTrapRowSection].Value(), rows},
        {(state + game::DungeonStateRecord::kTrapPopTotal).address.Value(), {41, 0}}};
    EXPECT_EQ(writes, expected);
}

std::vector<game::Monster> MonstersOf(const PopTable& table, std::uint16_t floor) {
    std::vector<game::Monster> monsters;
    for (const PopData& e : table) {
        if (e.IsOnFloor(floor)) monsters.push_back({e.id, e.level});
    }
    return monsters;
}

TEST_F(AllstarTables, HouseTablesAndMessages) {
    Hack().SetMonsterHousePopData();
    const hack::HousePopSupport& houses = Hack().housePop;
    EXPECT_EQ(houses.dungeonType, kDungeonType);
    EXPECT_EQ(houses.mode, 0u);
    EXPECT_TRUE(houses.enabled);

    const std::map<int, std::string> messages{
        {9, "こばみ谷だ！"},       {10, "月影村だ！"},         {11, "鬼ケ島だ！"},
        {12, "嫌がらせハウスだ！"}, {13, "パワーハウスだ！"},   {14, "物欲ハウスだ！"},
        {15, "水棲ハウスだ！"},     {16, "スカイハウスだ！"},   {17, "砂漠の魔城だ！"},
        {18, "もっと不思議だ！"},   {19, "きよらかなもりだ！"}, {20, "からくり屋敷だ！"},
        {21, "ネットサルだ！"},     {22, "カヒタン島だ！"},     {23, "フォーチュンタワー"},
        {24, "フェイの最終問題！"}, {25, "最果てへの道だ！"},   {26, "モンスターハウス？"},
    };
    EXPECT_EQ(houses.messages, messages);
    const std::map<int, std::size_t> counts{{9, 13}, {10, 7},  {11, 9},  {12, 16}, {13, 14}, {14, 16},
                                            {15, 22}, {16, 10}, {17, 8},  {18, 6},  {19, 6},  {20, 12},
                                            {21, 11}, {22, 8},  {23, 10}, {24, 10}, {25, 12}, {26, 5}};
    std::map<int, std::size_t> found;
    for (const auto& [number, table] : houses.tables) {
        found[number] = table.size();
        for (const PopData& e : table) {
            EXPECT_EQ(e.popNumber, 20) << number;
            EXPECT_EQ(e.extra, 0u) << number;
            if (number >= 12 && number <= 16) {
                EXPECT_LE(e.LastFloor(), 80) << number;
            } else {
                EXPECT_TRUE(e.firstFloor == 1 && e.floorCount == 9999) << number;
            }
        }
    }
    EXPECT_EQ(found, counts);

    // By type id 248, 316, 192 and 254, in the table's order.
    EXPECT_EQ(MonstersOf(houses.tables.at(15), 61),
              (std::vector<game::Monster>{{105, 3}, {128, 3}, {83, 3}, {107, 3}}));
    EXPECT_EQ(MonstersOf(houses.tables.at(16), 2).front(), game::Monster(244));
    EXPECT_EQ(MonstersOf(houses.tables.at(26), 99),
              (std::vector<game::Monster>{{91, 1}, {92, 1}, {92, 2}, {92, 3}, {92, 4}}));
}

TEST_F(AllstarTables, ASecondHouseFillAppendsAgain) {
    Hack().SetMonsterHousePopData();
    const std::map<int, PopTable> once = Hack().housePop.tables;
    Hack().SetMonsterHousePopData();
    const hack::HousePopSupport& houses = Hack().housePop;
    ASSERT_EQ(houses.tables.size(), once.size());
    for (const auto& [number, table] : once) {
        PopTable twice = table;
        twice.insert(twice.end(), table.begin(), table.end());
        EXPECT_EQ(houses.tables.at(number), twice) << number;
    }
    EXPECT_EQ(houses.messages.size(), 18u);
    EXPECT_EQ(houses.messages.at(13), "パワーハウスだ！");
}

}  // namespace
