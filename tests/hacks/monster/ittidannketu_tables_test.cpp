// The Ittidannketu hacks' appearance tables and VeryHard's monster houses as
// floor starts through the driver write them into a block of the test's own
// (its monster, trap, item and house lists hold the kinds the edits name).

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_types.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "ittidannketu_fixture.h"
#include "support/custom_dungeon.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "written_pop_rows.h"

namespace {

using Key = sim::PopKey;
using Weights = sim::PopWeights;
using sim::TypeKey;

constexpr std::size_t kMonsterRows = 70;
constexpr std::size_t kTrapRows = 40;
// Room for every entry of a support kind, so that no house write draws.
constexpr std::size_t kHouseRows = 20;
// Rows past the floor table, in kinds the merges drop.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 30;
constexpr std::uint16_t kFillerKind = 1000;
constexpr std::uint16_t kFirstOwnKind = 500;
// The item pop type the hack has no table for.
constexpr int kPopTypeWithoutTable = 13;
constexpr int kUntouchedHouseKind = 5;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{10, 26}, {10, 12}, {10, 5}}},
    {2, {{10, 68}}},
    {5, {{10, 40}}},
    {7, {{10, 192}}},
    {9, {{10, 358}, {10, 373}}},
    {10, {{10, 399}}},
    {15, {{10, 26}, {10, 358}, {10, 12}, {10, 40}, {10, 68}, {10, 192}, {10, 399}}},
    {16, {{10, 26}}},
    {17, {{10, 68}}},
    {22, {{10, 399}}},
};

sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(game::kDungeonIttidannketu);
    // {first floor, floors, weight, family, level}: 108/2 and 123/1 on every
    // floor (both removed), 83/1 on every floor (kept, type 190 added).
    spec.monsters = {{1, 99, 7, 108, 2}, {1, 99, 5, 123, 1}, {1, 99, 4, 83, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}: the dungeon's own, never loaded.
    spec.traps = {{1, 99, 5, 1}, {1, 99, 5, 24}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});

    // Each list holds a kind of its own, so that every table is written whole.
    sim::OneItemListPerPopType(spec, kListRows, kListRows);
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const auto own = kOwnItems.find(popType);
        std::vector<sim::PopEntrySpec> list = own == kOwnItems.end() ? std::vector<sim::PopEntrySpec>{} : own->second;
        list.push_back({1, static_cast<std::uint16_t>(kFirstOwnKind + popType)});
        for (int k = static_cast<int>(list.size()); k < kListRows; ++k) {
            list.push_back({1, static_cast<std::uint16_t>(kFillerKind + k)});
        }
        const bool shop = popType >= game::kFirstShopPopType;
        (shop ? spec.shops.lists[static_cast<std::size_t>(popType - game::kFirstShopPopType)]
              : spec.items.lists[static_cast<std::size_t>(popType)]) = std::move(list);
    }

    // House lists {weight, family, level}, kind 1 first.
    for (std::size_t j = 0; j < spec.houseLists.size(); ++j) {
        spec.houseLists[j].assign(kHouseRows, {10, static_cast<std::uint8_t>(73 + j), 1});
    }
    return spec;
}

class IttidannketuTables : public sim::WrittenPopRows<sim::IttidannketuTest, kMonsterRows, kTrapRows> {
protected:
    // The fixture's Play over OwnBlock, on floor 1.
    hack::VeyraHack& PlayOwn(Variant variant) {
        UseDungeon(OwnBlock());
        Dungeon().Enter(1);
        SetTurns(10);
        Tick();
        if (variant == kVeryHard) return Select<hacks::VeyraHackIttidannketuVeryHard>();
        return Select<hacks::VeyraHackIttidannketuHard>();
    }
};

TEST_F(IttidannketuTables, ItemKindsByListAndClass) {
    using PerList = std::map<int, std::uint32_t>;  // pop type -> weight
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        std::array<PerList, 2> lists;  // Hard, VeryHard
    };
    const Case cases[] = {
        // VeryHard keeps kind 26 in the shops only; 358 is only sold.
        {5, 26, {PerList{{0, 10}, {15, 10}, {16, 10}}, PerList{{15, 10}, {16, 10}}}},
        {5, 358, {PerList{{9, 10}, {15, 10}}, PerList{{15, 3}}}},
        {5, 12, {PerList{}, PerList{}}},
        {5, 40, {PerList{{5, 60}, {15, 30}}, PerList{{5, 60}, {15, 30}}}},
        {5, 68, {PerList{}, PerList{{15, 2}, {17, 2}}}},
        {5, 192, {PerList{{7, 10}, {15, 10}}, PerList{{7, 34}, {15, 34}}}},
        // Floors, then the normal and the pot shop, in that order.
        {5, 399, {PerList{}, PerList{{10, 60}, {15, 50}, {22, 200}}}},
        // VeryHard's appended kinds; 373 is its own on the staff floor table.
        {5, 11, {PerList{}, PerList{{0, 10}, {15, 10}, {16, 10}}}},
        {46, 373, {PerList{{9, 10}}, PerList{{9, 15}}}},
        {47, 373, {PerList{{9, 10}}, PerList{{9, 25}}}},
    };
    for (const Variant variant : kVariants) {
        PlayOwn(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(variant) << ", floor " << c.floor
                                            << ", kind " << c.kind);
            StartFloor(c.floor);
            EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutTable), c.lists[static_cast<std::size_t>(variant)]);
        }
    }
}

TEST_F(IttidannketuTables, VeryHardMonstersByFloor) {
    struct Case {
        std::uint16_t floor;
        Key key;
        std::uint32_t weight;  // 0: no row
    };
    const Case cases[] = {
        // The dungeon's 108/2 gives way to type 256 on floor 16 alone.
        {15, TypeKey(256), 0}, {16, TypeKey(256), 10}, {17, TypeKey(256), 0},
        // Every level of family 123 leaves; type 301 comes on floors 7-11.
        {7, TypeKey(301), 4}, {11, TypeKey(301), 4}, {12, TypeKey(301), 0}, {12, TypeKey(302), 5},
        // Type 190 is added to the dungeon's own rows.
        {5, TypeKey(190), 4 + 5}, {8, TypeKey(190), 4},
        {48, TypeKey(304), 20}, {90, TypeKey(304), 6},
    };
    PlayOwn(kVeryHard);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", family " << c.key.first << "/" << c.key.second);
        StartFloor(c.floor);
        const Weights on = MonstersOn(c.floor);
        const auto found = on.find(c.key);
        EXPECT_EQ(found == on.end() ? 0 : found->second, c.weight);
    }
}

// Hard leaves the monster and trap tables to the dungeon.
TEST_F(IttidannketuTables, HardKeepsTheDungeonsMonsterAndTrapRows) {
    PlayOwn(kHard);
    const auto rowsHeld = [&] { return std::pair{MonsterRowsHeld(), TrapRowsHeld()}; };
    const auto own = rowsHeld();
    StartFloor(16);
    EXPECT_EQ(rowsHeld(), own);
}

TEST_F(IttidannketuTables, VeryHardTrapsAppendedInOrder) {
    hack::VeyraHack& hack = PlayOwn(kVeryHard);
    Run(&hack::VeyraHack::SetTrapPopControlData);
    using Row = std::tuple<int, int, int, int>;  // kind, first floor, last floor, pop number
    const std::vector<Row> expected = {
        {4, 1, 99, 10},   {5, 1, 99, 10},   {7, 10, 99, 10},  {8, 47, 99, 10},  {10, 1, 99, 10},  {17, 1, 99, 10},
        {18, 1, 99, 10},  {19, 1, 99, 10},  {20, 1, 20, 1},   {20, 21, 79, 10}, {21, 21, 79, 10}, {23, 1, 99, 10},
        {27, 1, 99, 1},   {29, 1, 99, 10},  {30, 1, 99, 10},  {31, 21, 99, 10}, {33, 1, 99, 10},  {35, 1, 99, 10},
        {37, 1, 99, 10},  {25, 1, 20, 20},  {26, 1, 20, 20},  {25, 21, 69, 1},  {26, 21, 69, 1},  {34, 1, 69, 10},
        {16, 1, 69, 10},  {6, 5, 69, 10},   {36, 6, 69, 10},  {11, 1, 69, 10},  {39, 11, 69, 10}, {28, 21, 69, 10},
        {32, 1, 69, 10},  {24, 70, 99, 8},  {38, 70, 99, 18},
    };
    std::vector<Row> table;
    for (const hack::PopData& entry : hack.trapPop.table) {
        table.emplace_back(entry.id, entry.firstFloor, entry.LastFloor(), entry.popNumber);
    }
    EXPECT_EQ(table, expected);
    EXPECT_EQ(hack.trapPop.dungeonType, game::kDungeonIttidannketu);
}

TEST_F(IttidannketuTables, VeryHardTrapsByFloor) {
    // On every floor 1-99 at pop number 10.
    const Weights everywhere = {{{4, 0}, 10},  {{5, 0}, 10},  {{10, 0}, 10}, {{17, 0}, 10}, {{18, 0}, 10},
                                {{19, 0}, 10}, {{23, 0}, 10}, {{27, 0}, 1},  {{29, 0}, 10}, {{30, 0}, 10},
                                {{33, 0}, 10}, {{35, 0}, 10}, {{37, 0}, 10}};
    const auto with = [&](const Weights& more) {
        Weights weights = everywhere;
        weights.insert(more.begin(), more.end());
        return weights;
    };
    const Weights shallow = {{{16, 0}, 10}, {{32, 0}, 10}, {{34, 0}, 10}, {{11, 0}, 10}};
    Weights floor20 = with(shallow);
    floor20.insert({{{7, 0}, 10}, {{20, 0}, 1}, {{25, 0}, 20}, {{26, 0}, 20}, {{6, 0}, 10}, {{36, 0}, 10},
                    {{39, 0}, 10}});
    Weights floor21 = with(shallow);
    floor21.insert({{{7, 0}, 10}, {{20, 0}, 10}, {{21, 0}, 10}, {{31, 0}, 10}, {{25, 0}, 1}, {{26, 0}, 1},
                    {{6, 0}, 10}, {{36, 0}, 10}, {{39, 0}, 10}, {{28, 0}, 10}});
    const Weights deep = {{{7, 0}, 10}, {{8, 0}, 10}, {{31, 0}, 10}, {{24, 0}, 8}, {{38, 0}, 18}};
    Weights floor70 = with(deep);
    floor70.insert({{{20, 0}, 10}, {{21, 0}, 10}});
    const std::pair<std::uint16_t, Weights> cases[] = {
        {1, with({{{16, 0}, 10}, {{32, 0}, 10}, {{34, 0}, 10}, {{11, 0}, 10}, {{20, 0}, 1}, {{25, 0}, 20},
                  {{26, 0}, 20}})},
        {20, floor20}, {21, floor21}, {70, floor70}, {79, floor70}, {80, with(deep)}, {99, with(deep)},
    };
    PlayOwn(kVeryHard);
    for (const auto& [floor, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        StartFloor(floor);
        EXPECT_EQ(TrapsOn(floor), expected);
    }
}

// The game's house kinds 1-4 and 6-8 take support kinds 9-15 with their
// messages; the shallow entries end on floor 46.
TEST_F(IttidannketuTables, VeryHardHousesOnFloors46And47) {
    using Monsters = std::vector<sim::HouseMonster>;
    struct Case {
        std::uint16_t floor;
        int houseKind;
        Monsters monsters;
        std::string message;
    };
    const Case cases[] = {
        {46, 1, {{193}, {194}, {195}, {207}, {211}, {212}, {214}, {215}, {216}, {208}, {220}, {221}, {222}, {206},
                 {284}, {285}, {292}, {293}, {294}}, "ゴーストハウスだ！"},
        {47, 1, {{195}, {213}, {216}, {208}, {221}, {222}, {285}, {294}}, "ゴーストハウスだ！"},
        {47, 2, {{183}, {267}, {274}, {277}, {251}, {288}}, "パワーハウスだ！"},
        {47, 3, {{174}, {235}, {239}, {271}}, "ドレインハウスだ！"},
        {47, 4, {{177}, {288}, {319}}, "一ツ目ハウスだ！"},
        {46, 6, {{187}, {188}, {223}, {224}, {225}, {275}, {276}, {277}, {283}, {284}, {285}, {289}, {290}, {291},
                 {323}, {324}, {325}}, "ドラゴンハウスだ！"},
        {47, 6, {{189}, {225}, {277}, {285}, {291}, {325}}, "ドラゴンハウスだ！"},
        {47, 7, {{186}, {199}, {254}, {258}, {267}}, "投げ物ハウスだ！"},
        {47, 8, {{180}, {261}, {264}, {177}, {294}, {300}}, "マジックハウスだ！"},
    };
    PlayOwn(kVeryHard);
    const std::vector<std::uint8_t> kind5 = sim::HouseListRows(Mem(), kUntouchedHouseKind);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", house kind " << c.houseKind);
        StartFloor(c.floor);
        EXPECT_EQ(sim::HouseListRows(Mem(), c.houseKind), sim::HouseRowsOf(c.monsters, kHouseRows));
        EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), c.houseKind), c.message);
        EXPECT_EQ(sim::HouseListRows(Mem(), kUntouchedHouseKind), kind5);
    }
}

TEST_F(IttidannketuTables, VeryHardSection7ByFloor) {
    using Row = std::vector<std::uint16_t>;
    const Row byDefault = {48, 1, 1, 1, 1, 0, 1, 1, 1};
    const Row shallow = {48, 0, 0, 0, 0, 0, 0, 0, 0};
    Row middle = byDefault;
    middle[0] = 30;
    Row deep = byDefault;
    deep[0] = 20;
    const std::pair<std::uint16_t, Row> cases[] = {
        {1, shallow}, {20, shallow}, {21, byDefault}, {33, byDefault}, {34, middle},
        {66, middle}, {67, deep},    {99, deep},
    };
    constexpr int kSection7Count = 6;
    constexpr int kSection7Words = 9;
    PlayOwn(kVeryHard);
    for (const auto& [floor, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        StartFloor(floor);
        const auto rows = sim::SectionRows(Mem(), game::kSection7, kSection7Count, kSection7Words);
        ASSERT_FALSE(rows.empty());
        for (const Row& row : rows) EXPECT_EQ(row, expected);
    }
}

}  // namespace
