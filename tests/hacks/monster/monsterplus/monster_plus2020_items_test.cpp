// MonsterPlus2020's item side at the floor start through the driver: its
// weights, and item lists of both sides' rows with the normal shop's
// equipment at half weight.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "hacks/monster/monsterplus/monster_plus2020.h"
#include "support/item_lists.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"

namespace {

using Words = std::vector<std::uint16_t>;

constexpr std::uint8_t kUraHakuja = 16;
constexpr int kNormalShop = 15;

class MonsterPlus2020Items : public sim::MonsterHackTest {
protected:
    MonsterPlus2020Items() : MonsterHackTest(kUraHakuja, 5) {}

    // The block's lists before the hack, then the hack selected on its floor 5.
    void SelectOnOwnBlock() {
        UseDungeon(sim::LongItemListsSpec(kUraHakuja));
        Dungeon().Enter(5);
        Tick();
        own = sim::AllItemLists(Mem());
        Select<hacks::VeyraHackMonsterPlus2020>();
    }

    sim::ItemLists own;
};

// The weights, then the group's item patches, at every floor start.
TEST_F(MonsterPlus2020Items, WeightsOfEveryFloorStartTheNormalShopClosedOnFloor1) {
    const Words categories{10, 10, 5, 0, 0, 20, 50, 50, 0, 20, 20, 0, 0, 0, 0};
    SelectOnOwnBlock();
    for (const auto& [floor, normalShop] : {std::pair{1, 0}, std::pair{2, 250}, std::pair{40, 250}}) {
        SCOPED_TRACE(floor);
        StartFloor(static_cast<std::uint16_t>(floor));
        for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, categories);
        const Words shops{static_cast<std::uint16_t>(normalShop), 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, shops);
        EXPECT_EQ(Mem().Bytes(Block() + 0x2BF5C, 15), (std::vector<std::uint8_t>{0x1F, 0x88, 0x04, 0x02, 0x03, 0xFF,
                                                                                 0xFC, 0x22, 0x88, 0x04, 0xB0, 0x01,
                                                                                 0x06, 0x06, 0x06}))
            << "the group's item patches follow the weights";
    }
}

// Only the builders' rows: no list of the dungeon's own is loaded or mixed in.
TEST_F(MonsterPlus2020Items, ListsHoldBothSidesWithTheirNormalShopRowsHalved) {
    SelectOnOwnBlock();
    StartFloor(5);
    const sim::ItemLists lists = sim::AllItemLists(Mem());
    // Halved: 424 - 60 -> 182 with 天の恵みの巻物 at 60; 369 - 5 -> 182 with 地の恵みの巻物 at 5.
    const std::map<int, sim::ListSum> written{
        {0, {18, 565, 7423}},     {1, {24, 926, 54012}},    {2, {20, 500, 47929}},
        {6, {22, 1015, 167850}},  {7, {30, 537, 117416}},   {10, {12, 255, 100374}},
        {15, {90, 3265 + 182 + 60 + 182 + 5, 818515}},      {16, {12, 152, 3393}},  {17, {9, 131, 7877}}};
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        const auto at = written.find(popType);
        if (at == written.end()) {
            EXPECT_EQ(lists[popType], own[popType]) << "a table left empty is not written";
            EXPECT_TRUE(Current().itemPop.GetTable(popType) == nullptr || Current().itemPop.GetTable(popType)->empty());
            continue;
        }
        EXPECT_EQ(sim::SumOf(lists[popType]), at->second);
    }
    std::map<std::uint16_t, std::uint16_t> normalShop;
    for (const sim::ItemListRow& row : lists[kNormalShop]) normalShop[row.kind] += row.weight;
    // Weapons and shields at half weight; 203, 204 and the common rows as listed.
    const std::map<std::uint16_t, std::uint16_t> weights{
        {4, 3},   {5, 40},  {6, 1},   {9, 1},   {10, 20}, {12, 2},  {17, 8},  {20, 2},  {22, 18}, {25, 23},
        {26, 20}, {28, 20}, {29, 1},  {36, 3},  {37, 20}, {203, 60}, {49, 27}, {72, 2},  {47, 1},  {204, 5},
        {388, 450}, {151, 300},
    };
    for (const auto& [kind, weight] : weights) EXPECT_EQ(normalShop[kind], weight) << "kind " << kind;
}

}  // namespace
