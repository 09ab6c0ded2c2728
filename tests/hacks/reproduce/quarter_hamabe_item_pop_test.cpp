// The QuarterHamabe chain's item lists as floor starts through the driver
// write them into a block of the test's own, whose lists hold the kinds the
// lists' steps name and are long enough that no list is reduced.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_types.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "quarter_hamabe_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"
#include "../monster/written_pop_rows.h"

namespace {

constexpr std::size_t kMonsterRows = 1;
constexpr std::size_t kTrapRows = 1;
// Rows of each list before its end mark: room for the longest table, and
// for the 52 kinds of dungeon type 22's normal shop.
constexpr int kListRows = 32;
constexpr int kNormalShopRows = 56;
constexpr int kNormalShop = 15;
// Filler kinds past the item kinds: the merge drops them.
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;
constexpr sim::PopEntrySpec kEndMark{0xFFFF, 0xFFFF};
// The type that every hack plays; the program's resource has no block for
// it, so the snapshot reads it as a type without dungeon data.
constexpr std::uint8_t kTypeOfEveryHack = 1;

// The block's own lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{10, 20}, {10, 28}, {10, 18}, {10, 6}, {10, 38}}},
    {2, {{10, 89}, {10, 100}}},
    {6, {{10, 167}}},
    {10, {{10, 401}}},
    {15, {{10, 20}, {10, 28}, {10, 38}, {10, 89}, {10, 100}, {10, 167}}},
    {16, {{10, 20}, {10, 28}, {10, 38}}},
    {20, {{10, 167}}},
    {21, {{10, 89}}},
};

sim::DungeonBlockSpec OwnBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    sim::OneItemListPerPopType(spec, kListRows, kNormalShopRows);
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const auto own = kOwnItems.find(popType);
        std::vector<sim::PopEntrySpec> list = own == kOwnItems.end() ? std::vector<sim::PopEntrySpec>{} : own->second;
        const int rows = popType == kNormalShop ? kNormalShopRows : kListRows;
        for (int k = static_cast<int>(list.size()); k < rows; ++k) {
            list.push_back({1, static_cast<std::uint16_t>(kFillerKind + k)});
        }
        list.push_back(kEndMark);
        const bool shop = popType >= game::kFirstShopPopType;
        (shop ? spec.shops.lists[static_cast<std::size_t>(popType - game::kFirstShopPopType)]
              : spec.items.lists[static_cast<std::size_t>(popType)]) = std::move(list);
    }
    return spec;
}

class QuarterHamabeItemPop : public sim::WrittenPopRows<sim::QuarterHamabeTest, kMonsterRows, kTrapRows> {
protected:
    // The class selected on `floor` of the own block of `type`.
    hack::VeyraHack& PlayOwn(Chain hack, std::uint8_t type, std::uint16_t floor) {
        const sim::DungeonBlockSpec spec = OwnBlock(type);
        switch (hack) {
            case Chain::kHard: return SelectIn<hacks::VeyraHackQuarterHamabeHard>(spec, floor);
            case Chain::kFrightNight: return SelectIn<hacks::VeyraHackQHFrightNight>(spec, floor);
            case Chain::kQuarterHamabe: break;
        }
        return SelectIn<hacks::VeyraHackQuarterHamabe>(spec, floor);
    }

    // The class selected on a floor of the type that every hack plays.
    hack::VeyraHack& PlayEveryHackType(Chain hack) {
        OnFloor(kTypeOfEveryHack, 11);
        switch (hack) {
            case Chain::kHard: return Select<hacks::VeyraHackQuarterHamabeHard>();
            case Chain::kFrightNight: return Select<hacks::VeyraHackQHFrightNight>();
            case Chain::kQuarterHamabe: break;
        }
        return Select<hacks::VeyraHackQuarterHamabe>();
    }
    // A floor start there through the driver.
    void StartFloorIn(std::uint8_t type, std::uint16_t floor) {
        OnFloor(type, floor, 0);
        DriverTick();
    }

    // Every list of the block as the game holds it.
    std::vector<std::vector<sim::ItemListRow>> AllLists() {
        std::vector<std::vector<sim::ItemListRow>> lists;
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            lists.push_back(popType == kPopTypeWithoutList ? std::vector<sim::ItemListRow>{}
                                                           : sim::ItemListRows(Mem(), popType));
        }
        return lists;
    }
};

TEST_F(QuarterHamabeItemPop, KindWeightsByClassAndDungeonType) {
    using PerList = std::map<int, std::uint32_t>;  // pop type -> weight
    struct Case {
        Chain hack;
        std::uint8_t type;
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        // QuarterHamabe: 18 becomes 6 and keeps its weight; 20 leaves.
        {Chain::kQuarterHamabe, 16, 6, {{0, 20}}},
        {Chain::kQuarterHamabe, 16, 20, {}},
        // 89 added to the bracelet group over the dungeon's own rows.
        {Chain::kQuarterHamabe, 16, 89, {{2, 45}, {15, 30}, {21, 30}}},
        // 167 becomes 162 on the floors only; 162 added to the grass group.
        {Chain::kQuarterHamabe, 16, 162, {{6, 11}, {15, 1}, {20, 1}}},
        {Chain::kQuarterHamabe, 16, 167, {{15, 10}, {20, 10}}},
        {Chain::kQuarterHamabe, 16, 397, {{10, 10}}},
        // Hard, type 16: the entries of 20 become 28 and take 28's weights.
        {Chain::kHard, 16, 20, {}},
        {Chain::kHard, 16, 28, {{0, 32}, {15, 46}, {16, 46}}},
        // 100 becomes 112 with its own weights.
        {Chain::kHard, 16, 112, {{2, 10}, {15, 10}}},
        // Hard, type 15: the floor entries of 167 become 162 with their weight; only
        // the shop entries of 167 take 11.
        {Chain::kHard, 15, 162, {{6, 10}}},
        {Chain::kHard, 15, 167, {{15, 11}, {20, 11}}},
        // 17 leaves before 20 becomes it.
        {Chain::kHard, 15, 17, {{0, 10}, {15, 10}, {16, 10}}},
        // Hard, type 22: the normal shop only; the other lists stay the game's.
        {Chain::kHard, 22, 312, {{15, 80}}},
        {Chain::kHard, 22, 28, {{0, 10}, {16, 10}}},
        // QHFrightNight: 38 at 12 on the floors whatever the dungeon's rows; 5 or
        // 15 added in the normal and the weapon shop.
        {Chain::kFrightNight, 15, 38, {{0, 12}, {15, 15}, {16, 15}}},
        {Chain::kFrightNight, 27, 38, {{0, 12}, {15, 15}, {16, 15}}},
        {Chain::kFrightNight, 16, 38, {{0, 12}, {15, 25}, {16, 25}}},
        // 20 leaves the shops with the first weights only.
        {Chain::kFrightNight, 15, 20, {{0, 3}}},
        {Chain::kFrightNight, 16, 20, {{0, 3}, {15, 10}, {16, 10}}},
        // 100: not added (first), added at 0 (second), removed from the shops.
        {Chain::kFrightNight, 15, 100, {}},
        {Chain::kFrightNight, 16, 100, {}},
        // Table 6 built from nothing: the dungeon's 167 is not loaded.
        {Chain::kFrightNight, 15, 167, {{15, 10}, {20, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack) << ", type " << int{c.type}
                                        << ", kind " << c.kind);
        PlayOwn(c.hack, c.type, 11);
        StartFloor(12);
        EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutList), c.weights);
    }
}

TEST_F(QuarterHamabeItemPop, FrightNightBraceletFloorListWrittenWhole) {
    // Second weights: 100 weighs 0 and the shop steps' entries add 0.
    const std::vector<sim::ItemListRow> expected = {
        {81, 2},  {82, 2},  {83, 10},  {84, 1},   {85, 1},   {86, 6},   {87, 6},   {88, 2},   {90, 10}, {94, 2},
        {95, 3},  {96, 10}, {101, 6},  {104, 6},  {107, 10}, {108, 3},  {112, 6},  {113, 2},  {114, 2},  {116, 1},
        {120, 1},
    };
    PlayOwn(Chain::kFrightNight, 16, 11);
    StartFloor(12);
    EXPECT_EQ(sim::ItemListRows(Mem(), 2), expected);
    // The tables it leaves empty keep the game's lists.
    EXPECT_EQ(sim::ItemListRows(Mem(), 3).size(), static_cast<std::size_t>(kListRows));
    EXPECT_EQ(sim::ItemListRows(Mem(), 24).size(), static_cast<std::size_t>(kListRows));
}

TEST_F(QuarterHamabeItemPop, NormalShopOnlyInType22) {
    PlayOwn(Chain::kHard, 22, 11);
    const std::vector<std::vector<sim::ItemListRow>> before = AllLists();
    StartFloor(12);
    std::vector<std::vector<sim::ItemListRow>> after = AllLists();
    EXPECT_EQ(after[15].size(), 52u);
    after[15] = before[15];
    EXPECT_EQ(after, before);
}

TEST_F(QuarterHamabeItemPop, QuarterHamabeWithoutDungeonRowsKeepsItsAdditions) {
    // The edits of kinds the dungeon does not hold change nothing.
    hack::VeyraHack& selected = PlayEveryHackType(Chain::kQuarterHamabe);
    StartFloorIn(kTypeOfEveryHack, 12);
    std::map<int, std::vector<std::uint16_t>> kinds;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        if (popType == kPopTypeWithoutList) continue;
        for (const hack::PopData& entry : *selected.itemPop.GetTable(popType)) kinds[popType].push_back(entry.id);
    }
    const std::map<int, std::vector<std::uint16_t>> added = {
        {2, {89}}, {6, {162}}, {7, {215}}, {15, {89, 162, 215}}, {18, {215}}, {20, {162}}, {21, {89}},
    };
    EXPECT_EQ(kinds, added);
}

TEST_F(QuarterHamabeItemPop, HardAndFrightNightLeaveTablesEmptyWithoutDungeonRowsUntilTheTypeChanges) {
    for (const Chain hack : {Chain::kHard, Chain::kFrightNight}) {
        SCOPED_TRACE(static_cast<int>(hack));
        hack::VeyraHack& selected = PlayEveryHackType(hack);
        for (const std::uint16_t floor : {12, 13}) {
            StartFloorIn(kTypeOfEveryHack, floor);
            EXPECT_TRUE(selected.itemPop.IsEmpty());
        }
        UseDungeon(OwnBlock(game::kDungeonUraHakuja));
        StartFloor(14);
        EXPECT_EQ(selected.itemPop.dungeonType, game::kDungeonUraHakuja);
        // A weapon floor weight of each class's list in type 16.
        const auto [kind, weight] = hack == Chain::kHard ? std::pair{28, 32u} : std::pair{38, 12u};
        EXPECT_EQ(ItemWeights(static_cast<std::uint16_t>(kind), kPopTypeWithoutList).at(0), weight);
    }
}

}  // namespace
