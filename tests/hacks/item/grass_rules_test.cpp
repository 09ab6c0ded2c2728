// The grass and pot rules against the simulated game through the driver:
// GrassPot's rows, weapon-free tables, redraws and ミドロ; the grass tables of
// NoGrass and NoOtogiri; the changes of MalignantGrass and MalignantGrassHard.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/grass_pot.h"
#include "hacks/item/malignant_grass.h"
#include "hacks/item/malignant_grass_hard.h"
#include "hacks/item/no_grass.h"
#include "hacks/item/no_otogiri.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;
using Weights = std::map<int, std::uint32_t>;
using Lists = std::map<int, std::vector<PopEntrySpec>>;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 40;
const Words kOwnItemWeights{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const Words kOwnShopWeights{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
const Words kOwnSection4Row{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};
// A draw after the rule's own: left when the rule draws no more than told.
constexpr int kSpareDraw = 5;

// A new item on the floor, the draws, the kind it becomes.
struct ChangeCase {
    std::uint16_t kind;
    std::vector<int> draws;
    std::uint16_t expectedKind;
};

template <typename Hack>
class GrassRulesTest : public WrittenPopRows<UraHakujaHackTest<Hack>, kMonsterRows, kTrapRows> {
protected:
    // The undrawn type-16 block with category, shop and section-4 rows and
    // item lists of its own.
    Hack& SelectOwn(std::uint16_t floor, const Lists& lists = {}, std::uint16_t turns = 10) {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        spec.itemWeightRows = {kOwnItemWeights};
        spec.section5Rows = {kOwnShopWeights};
        spec.section4Rows = {kOwnSection4Row};
        AddOwnItemLists(spec, lists);
        return this->template SelectIn<Hack>(spec, floor, turns);
    }
    // The same after the driver's first tick on the floor, its start.
    Hack& PlayOwn(std::uint16_t floor, const Lists& lists = {}, std::uint16_t turns = 10) {
        Hack& hack = SelectOwn(floor, lists, turns);
        this->DriverTick();
        return hack;
    }
    // A new item of the kind in the place, on a floor start (turn 1) or later.
    struct NewItem {
        std::uint16_t kind;
        std::uint8_t place = ItemRecord::kPlaceState16;
        std::uint16_t turns = 10;
    };
    // The item after the driver's tick with the draws and a spare one. Its
    // category is its kind's, so that a change within the category draws
    // no new state.
    void Convert(const NewItem& item, std::vector<int> draws, std::uint16_t aux = 0) {
        PlayOwn(5, {}, item.turns);
        this->PlaceItem(item.kind, 50)
            .PlaceState(item.place)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(item.kind))
            .Set(ItemRecord::kDurability, 40)
            .Set(ItemRecord::kAuxValue, aux);
        draws.push_back(kSpareDraw);
        this->DriverTick(draws);
    }
    std::uint16_t Kind() { return this->ItemValue(ItemRecord::kKind); }
    void ExpectChanges(std::span<const ChangeCase> cases) {
        for (const ChangeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " draw " << (c.draws.empty() ? -1 : c.draws[0]));
            Convert({c.kind}, c.draws);
            EXPECT_EQ(Kind(), c.expectedKind);
            EXPECT_EQ(this->drawsLeft, 1u);
        }
    }
};

// ---- GrassPot.

using GrassPotTest = GrassRulesTest<hacks::VeyraHackGrassPot>;

// The floor start writes the category weights, the shop weights (the last
// two kept) and section 4 with its kept columns.
TEST_F(GrassPotTest, FloorStartRows) {
    SelectOwn(4);
    std::vector<Words> weights = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    for (Words& row : weights) row = {5, 0, 10, 0, 0, 20, 50, 10, 0, 20, 50, 0, 20, 0, 0};
    std::vector<Words> shops = SectionRows(Mem(), game::kSection5, 4, 13);
    ASSERT_EQ(shops.front(), kOwnShopWeights);
    for (Words& row : shops) {
        const Words kept(row.begin() + 11, row.end());
        row = {0, 0, 0, 10, 0, 70, 20, 30, 0, 0, 10};
        row.insert(row.end(), kept.begin(), kept.end());
    }
    std::vector<Words> section4 = SectionRows(Mem(), game::kSection4, 2, 17);
    ASSERT_EQ(section4.front(), kOwnSection4Row);
    for (Words& row : section4) {
        row[0] = 16;
        row[2] = 10;
        row[5] = 16;
        row[12] = 0;
    }
    StartFloor(5);
    EXPECT_EQ(SectionRows(Mem(), game::kItemWeightSection, 0, 15), weights);
    EXPECT_EQ(SectionRows(Mem(), game::kSection5, 4, 13), shops);
    EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
    EXPECT_EQ(Mem().Get(DungeonStateAt(0) + game::DungeonStateRecord::kItemCategoryPopTotal), 185);
}

// Every weapon but つるはし leaves every table, floor and shop; the shield
// list is written empty though it held a shield; other kinds stay.
TEST_F(GrassPotTest, TablesWithoutWeaponsButPickaxe) {
    PlayOwn(4, {{0, {{5, 2}, {6, 8}, {7, 42}}}, {1, {{4, 50}}}, {2, {{4, 85}}}, {15, {{3, 2}, {3, 8}, {2, 200}}},
                {16, {{5, 8}, {5, 3}}}});
    StartFloor(5);
    for (const std::uint16_t weapon : {2, 3, 42}) EXPECT_TRUE(ItemWeights(weapon, -1).empty()) << weapon;
    EXPECT_EQ(ItemWeights(8, -1), (Weights{{0, 6}, {15, 3}, {16, 5}}));
    EXPECT_TRUE(ItemListRows(Mem(), 1).empty());
    EXPECT_EQ(ItemWeights(85, -1), (Weights{{2, 4}}));
    EXPECT_EQ(ItemWeights(200, -1), (Weights{{15, 2}}));
}

// New items of the five classes redrawn from their lists; shop goods at a
// floor start take the shop list on a byte draw below 8. A new bracelet
// draws its two counters; staffs and pots draw their number again (a
// weighted draw of 0: the least number, 3).
TEST_F(GrassPotTest, NewItemsRedrawn) {
    constexpr std::uint8_t kShop = ItemRecord::kPlaceState80;
    constexpr std::uint16_t kStart = 1;
    struct Case {
        std::string what;
        NewItem item;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        std::int32_t expectedNumber = 50;
    };
    const Case cases[] = {
        {"bracelet", {85}, {0, 0, 0}, 81},
        {"bracelet, last of the list", {85}, {19, 0, 0}, 109},
        {"shop bracelet at the start, draw 7", {85, kShop, kStart}, {7, 1, 0, 0}, 106},
        {"shop bracelet at the start, draw 8", {85, kShop, kStart}, {8, 3, 0, 0}, 86},
        {"shop bracelet later", {85, kShop}, {3, 0, 0}, 86},
        {"bracelet on the floor at the start", {85, ItemRecord::kPlaceState16, kStart}, {5, 0, 0}, 88},
        {"grass", {160}, {25}, 182},
        {"grass at the start", {171, ItemRecord::kPlaceState16, kStart}, {0}, 157},
        {"status grass later", {174}, {}, 174},
        {"status grass at the start", {174, ItemRecord::kPlaceState16, kStart}, {1}, 158},
        {"staff", {370}, {2, 0}, 357, 3},
        {"shop staff at the start, draw 7", {370, kShop, kStart}, {7, 0, 0}, 355, 3},
        {"shop staff at the start, draw 8", {370, kShop, kStart}, {8, 3, 0}, 360, 3},
        {"scroll", {191}, {0}, 210},
        {"shop scroll at the start, draw 7", {191, kShop, kStart}, {7, 2}, 199},
        {"shop scroll at the start, draw 8", {191, kShop, kStart}, {8, 5}, 202},
        {"pot", {387}, {9, 0}, 401, 3},
        {"weapon", {2}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Convert(c.item, c.draws);
        EXPECT_EQ(Kind(), c.expectedKind);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.expectedKind);
        const bool drawsNumber = game::IsStaffKind(c.expectedKind) || game::IsTsuboKind(c.expectedKind);
        if (c.expectedKind == c.item.kind || drawsNumber) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expectedNumber);
        }
        EXPECT_EQ(drawsLeft, 1u);
    }
}

// まもりの腕輪 lasts 50 to 99 by a draw after its counters; another bracelet
// keeps the durability its kind gives (the least, 25, on a draw of 0) and
// draws nothing more.
TEST_F(GrassPotTest, GuardBraceletDurability) {
    for (const auto& [draw, durability] : std::map<int, std::uint16_t>{{0, 50}, {49, 99}, {50, 50}}) {
        SCOPED_TRACE(draw);
        Convert({85}, {13, 0, 0, draw});
        EXPECT_EQ(Kind(), 100);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), durability);
        EXPECT_EQ(drawsLeft, 1u);
    }
    Convert({85}, {14, 0, 0});
    EXPECT_EQ(Kind(), 101);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 25);
    EXPECT_EQ(drawsLeft, 1u);
}

// An item seen before is left alone.
TEST_F(GrassPotTest, KnownItemsStay) {
    PlayOwn(5);
    PlaceKnownItem(160, 1);
    DriverTick({0});
    EXPECT_EQ(Kind(), 160);
    EXPECT_FALSE(RecordWritten());
}

// ミドロ takes the statuses of its level and the mark; another species is
// only marked, and a marked monster is left alone.
TEST_F(GrassPotTest, MidoroByLevel) {
    struct Case {
        std::uint16_t level;
        std::uint16_t maxHp, attack, defence, exp;
    };
    const Case cases[] = {{1, 60, 15, 15, 50}, {2, 100, 20, 20, 100}, {3, 135, 40, 20, 200}, {4, 145, 55, 25, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayOwn(5);
        PlaceMonster(102, c.level, 20, 20, "ミドロ");
        DriverTick();
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "ミドロ+");
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kMaxHp), c.maxHp);
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kHp), c.maxHp);
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kStrength), c.attack);
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kDefence), c.defence);
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kExperienceGiven), c.exp);
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kSpeeds[0]), 2);
    }
    PlayOwn(5);
    PlaceMonster(102, 5, 20, 20, "ミドロ");
    DriverTick();
    EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "ミドロ+");
    EXPECT_EQ(Mem().Get(Item() + CharaRecord::kMaxHp), 20);
    PlaceMonster(104, 1);
    game::ObjRecordBuffer expected = ReadRecord();
    DriverTick();
    EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "ケルナ+");
    game::SetCharaName(game::ObjView(expected), "ケルナ+");
    EXPECT_EQ(ReadRecord(), expected);
    PlaceMonster(102, 1, 20, 20, "ミドロ+");
    DriverTick();
    EXPECT_FALSE(RecordWritten());
}

// ---- NoGrass and NoOtogiri.

using NoGrassTest = GrassRulesTest<hacks::VeyraHackNoGrass>;
using NoOtogiriTest = GrassRulesTest<hacks::VeyraHackNoOtogiri>;

const Lists kGrassLists{{6, {{5, 156}, {6, 158}, {7, 178}, {8, 189}, {2, 190}}},
                        {20, {{3, 158}, {4, 160}}},
                        {0, {{9, 2}}}};

// Every grass and seed is 雑草, summed with the 雑草 already there; other
// kinds keep their weights.
TEST_F(NoGrassTest, EveryGrassIsWeed) {
    PlayOwn(4, kGrassLists);
    StartFloor(5);
    EXPECT_EQ(ItemWeights(178, -1), (Weights{{6, 26}, {20, 7}}));
    for (const std::uint16_t grass : {156, 158, 160, 189}) EXPECT_TRUE(ItemWeights(grass, -1).empty()) << grass;
    EXPECT_EQ(ItemWeights(190, -1), (Weights{{6, 2}}));
    EXPECT_EQ(ItemWeights(2, -1), (Weights{{0, 9}}));
}

// Each entry keeps its floors and pop number.
TEST_F(NoGrassTest, FloorRangesAndPopsKept) {
    auto& hack = PlayOwn(5, kGrassLists);
    hack::ItemPopControl own;
    Run([&] {
        hacks::SetItemPopDataDefault(own);
        hack.SetItemPopControlData();
    });
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        const hack::PopTable* ownTable = own.GetTable(popType);
        if (table == nullptr) continue;
        ASSERT_EQ(table->size(), ownTable->size()) << popType;
        for (std::size_t k = 0; k < table->size(); ++k) {
            hack::PopData expected = (*ownTable)[k];
            if (game::IsGrassKind(expected.id)) expected.id = 178;
            EXPECT_EQ((*table)[k], expected) << popType << " " << k;
        }
    }
}

// Only 弟切草 becomes 雑草.
TEST_F(NoOtogiriTest, OtogiriIsWeed) {
    PlayOwn(4, kGrassLists);
    StartFloor(5);
    EXPECT_EQ(ItemWeights(178, -1), (Weights{{6, 13}, {20, 3}}));
    EXPECT_TRUE(ItemWeights(158, -1).empty());
    EXPECT_EQ(ItemWeights(156, -1), (Weights{{6, 5}}));
    EXPECT_EQ(ItemWeights(160, -1), (Weights{{20, 4}}));
    EXPECT_EQ(ItemWeights(189, -1), (Weights{{6, 8}}));
}

// ---- MalignantGrass and MalignantGrassHard.

using MalignantTest = GrassRulesTest<hacks::VeyraHackMalignantGrass>;
using MalignantHardTest = GrassRulesTest<hacks::VeyraHackMalignantGrassHard>;

// Shop goods at a floor start: 風魔石 on a word draw below 327, else ンドゥバ
// on a draw of 0 modulo 3; neither is changed again. Other goods and later
// ticks draw nothing for it.
TEST_F(MalignantTest, ShopGoodsAtTheStart) {
    constexpr std::uint8_t kShop = ItemRecord::kPlaceState80;
    struct Case {
        std::string what;
        NewItem item;
        std::vector<int> draws;
        std::uint16_t expectedKind;
    };
    const Case cases[] = {
        {"draw 326", {157, kShop, 1}, {326}, 567},
        {"draw 327, then 3", {157, kShop, 1}, {327, 3}, 569},
        {"draw 327, then 4, then the grass row", {157, kShop, 1}, {327, 4, 8191}, 170},
        {"wheel at draw 327, then 1", {32, kShop, 1}, {327, 1, 0}, 20},
        {"shop goods later", {157, kShop}, {8192}, 157},
        {"on the floor at the start", {157, ItemRecord::kPlaceState16, 1}, {8191}, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Convert(c.item, c.draws);
        EXPECT_EQ(Kind(), c.expectedKind);
        EXPECT_EQ(drawsLeft, 1u);
    }
}

// 青銅甲の盾 and the rows without a draw are the same in both columns.
const ChangeCase kSharedChanges[] = {
    {32, {0}, 20},          {46, {16, 127}, 63},   {46, {16, 128}, 72},   {46, {17}, 46},
    {103, {0, 0}, 93},         {157, {8191}, 170},    {157, {8192}, 157},    {158, {8191}, 182},
    {158, {8192}, 158},    {160, {16383}, 179},   {160, {16384}, 160},   {165, {16383}, 170},
    {165, {16384}, 165},   {352, {32767}, 374},   {352, {32768}, 352},   {356, {16383}, 370},
    {356, {16384}, 356},   {359, {16383}, 377},   {359, {16384}, 359},   {372, {16383}, 377},
    {372, {16384}, 372},   {388, {59999}, 402},   {388, {60000}, 388},   {389, {9999}, 402},
    {389, {10000}, 389},   {174, {}, 174},
};
const ChangeCase kMalignantChanges[] = {
    {17, {}, 17},        {48, {}, 48},          {56, {}, 56},        {164, {16383}, 182}, {164, {16384}, 164},
    {171, {8191}, 179},  {171, {8192}, 171},    {191, {}, 191},     {192, {}, 192},      {205, {}, 205},
};
const ChangeCase kHardChanges[] = {
    {17, {0}, 8},           {48, {}, 55},          {56, {}, 55},          {164, {16383}, 179}, {164, {16384}, 164},
    {171, {51999}, 182},   {171, {52000}, 171},   {191, {54999}, 213},   {191, {55000}, 191}, {192, {}, 203},
    {205, {}, 198},
};

// Every row of the change table at its boundary, in both columns; a kind of
// no row is left alone.
TEST_F(MalignantTest, ChangeRows) {
    ExpectChanges(kSharedChanges);
    ExpectChanges(kMalignantChanges);
}

TEST_F(MalignantHardTest, ChangeRows) {
    ExpectChanges(kSharedChanges);
    ExpectChanges(kHardChanges);
}

// A wet scroll that was あかりの巻物 or メッキの巻物 keeps 天の恵みの巻物 in
// MalignantGrassHard; in MalignantGrass, or with another kept kind, it stays.
TEST_F(MalignantHardTest, WetScrollKeptKind) {
    for (const auto& [kept, expected] : std::map<std::uint16_t, std::uint16_t>{{192, 203}, {205, 203}, {191, 191}}) {
        SCOPED_TRACE(kept);
        Convert({226}, {}, kept);
        EXPECT_EQ(Kind(), 226);
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), expected);
    }
}

TEST_F(MalignantTest, WetScrollStays) {
    Convert({226}, {}, 192);
    EXPECT_EQ(Kind(), 226);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 192);
}

}  // namespace
}  // namespace sim
