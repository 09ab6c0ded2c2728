// TorareteTamaruka against the simulated game through the driver: the floor
// settings and rows, the tenfold shop prices, the thieves' statuses and
// appearance rows, and the tables without トドの盾.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "hacks/item/torarete_tamaruka.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 40;
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kFillerFamily = 73;
const Words kOwnSection4Row{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};
const Words kOwnCountWords{1, 2, 3, 4, 5, 6, 7, 8};

using Torarete = hacks::VeyraHackTorareteTamaruka;

class TorareteTamarukaTest : public WrittenPopRows<UraHakujaHackTest<Torarete>, kMonsterRows, kTrapRows> {
protected:
    // The undrawn type-16 block with rows of the three families and a
    // filler, a section-4 row and item lists of its own.
    Torarete& PlayOwn(std::uint16_t floor, std::uint16_t turns = 10) {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        spec.monsters = {{1, 99, 7, kFillerFamily, 1}, {1, 99, 8, 76, 1}, {1, 99, 9, 83, 2}, {1, 99, 6, 123, 1}};
        spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
        spec.section4Rows = {kOwnSection4Row};
        AddOwnItemLists(spec, {{1, {{10, 59}, {10, 60}}}, {7, {{4, 59}, {4, 200}}}, {15, {{6, 59}, {6, 61}}},
                               {17, {{3, 59}, {3, 62}}}});
        return SelectIn<Torarete>(spec, floor, turns);
    }
    // A monster of the species and level made as another level, so the
    // game holds it changed; `level` equal to `made` leaves it unchanged.
    CharaBuilder Thief(std::uint16_t species, std::uint16_t level, std::uint16_t made, const std::string& name) {
        return PlaceMonster(species, level, 20, 20, name).Set(CharaRecord::kLevelAtCreation, made);
    }
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field) {
        return Mem().Get(Item() + field);
    }
};

TEST_F(TorareteTamarukaTest, FloorSettingsAndRows) {
    for (const auto& [floor, count] : std::map<std::uint16_t, std::uint16_t>{{1, 3}, {3, 3}, {4, 1}, {60, 1}}) {
        SCOPED_TRACE(testing::Message() << "floor number " << floor);
        PlayOwn(floor);
        SetCountWords(kOwnCountWords);
        std::vector<Words> rows = SectionRows(Mem(), game::kSection4, 2, 17);
        ASSERT_EQ(rows.front(), kOwnSection4Row);
        for (Words& row : rows) {
            row[0] = 12;
            row[2] = 0;
            row[5] = 0;
        }
        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(CountWords(), (Words{1, 2, count, count, 5, 6, 7, 8}));
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), rows);
    }
}

// New shop goods (place 80) at a floor start cost ten times as much, once;
// other items, later goods and the sell price keep theirs.
TEST_F(TorareteTamarukaTest, ShopGoodsCostTenTimesAtTheFloorStart) {
    struct Case {
        std::string what;
        std::uint8_t place;
        std::uint32_t price;
        std::uint16_t turns;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"shop goods", ItemRecord::kPlaceState80, 150, 1, 1500},
        {"free goods", ItemRecord::kPlaceState80, 0, 1, 0},
        {"huge price", ItemRecord::kPlaceState80, 0x20000000, 1, 0xFFFFFFFF},
        {"goods later", ItemRecord::kPlaceState80, 150, 10, 150},
        {"on the floor", ItemRecord::kPlaceState16, 150, 1, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5, c.turns);
        PlaceItem(3, 2).PlaceState(c.place).Set(ItemRecord::kBuyPrice, c.price).Set(ItemRecord::kSellPrice, 75);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), c.expected);
        EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 75u);
        // Seen again on the same floor start: stamped, not multiplied again.
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), c.expected);
    }
}

// The hook answers the whole record for new goods at a floor start, a price
// of 0 included.
TEST_F(TorareteTamarukaTest, FreeShopGoodsAreStillAnswered) {
    Torarete& hack = PlayOwn(5, 1);
    PlaceItem(3, 2).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, 0);
    game::ObjRecordBuffer record = ReadRecord();
    game::ObjExtBuffer ext{};
    hack::VeyraHack::Mask mask = 0;
    Run([&] { mask = hack.ObjConvertItem(game::ObjView(record), game::ObjExtView(ext), Item()); });
    EXPECT_EQ(mask, game::WriteBack::kWholeRecord);
    EXPECT_EQ(game::ConstObjView(record)[ItemRecord::kBuyPrice], 0u);
}

// Changed monsters of the three families take their status and +442 =
// 0xFFFF once; every changed monster ends with one mark; unchanged ones are
// left alone.
TEST_F(TorareteTamarukaTest, ThievesStatusesByFamilyAndLevel) {
    struct Case {
        std::string what;
        std::uint16_t species, level, made;
        std::string name;
        // Max HP, attack, defence, speed, experience after; the place's own
        // 20, 7, 5, 2, 9 when kept.
        std::vector<std::uint16_t> status;
        std::uint16_t counter;
        std::string expectedName;
    };
    const std::vector<std::uint16_t> own{20, 7, 5, 2, 9};
    const Case cases[] = {
        {"ガマラ", 76, 1, 2, "Gama", {22, 0, 10, 3, 10}, 0xFFFF, "Gama+"},
        {"ガマゴン", 76, 3, 1, "Gama", {100, 40, 40, 3, 300}, 0xFFFF, "Gama+"},
        {"みどりトド", 83, 2, 1, "Todo", {60, 0, 15, 3, 78}, 0xFFFF, "Todo+"},
        {"怪盗ペリカン４世", 123, 4, 1, "Peri", {80, 30, 42, 5, 500}, 0xFFFF, "Peri+"},
        {"a pelican level without a status", 123, 5, 1, "Peri", own, 0xFFFF, "Peri+"},
        {"another species", 100, 2, 1, "Oni", own, 0, "Oni+"},
        {"marked already", 76, 1, 2, "Gama+", own, 0xFFFF, "Gama+"},
        {"unchanged", 76, 1, 1, "Gama", own, 0, "Gama"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(20);
        Thief(c.species, c.level, c.made, c.name);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), c.status[0]);
        EXPECT_EQ(Chara(CharaRecord::kHp), c.status[0]);
        EXPECT_EQ(Chara(CharaRecord::kStrength), c.status[1]);
        EXPECT_EQ(Chara(CharaRecord::kDefence), c.status[2]);
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), c.status[3]);
        EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), c.status[4]);
        EXPECT_EQ(Chara(CharaRecord::kAngerCounter), c.counter);
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), c.expectedName);
        // Once: a hit monster keeps its HP on the next tick.
        Mem().Set(Item() + CharaRecord::kHp, std::uint16_t{1});
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kHp), 1);
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), c.expectedName);
    }
}

// The ガマラ and 怪盗ペリカン families' own rows give way to the hack's,
// the ぬすっトド family keeps its own beside the added ones.
TEST_F(TorareteTamarukaTest, ThievesRowsByFloor) {
    const PopWeights common{{{kFillerFamily, 1}, 7}, {{83, 2}, 9}};
    const auto with = [&](PopWeights added) {
        added.insert(common.begin(), common.end());
        return added;
    };
    const std::map<std::uint16_t, PopWeights> expected{
        {3, with({})},
        {4, with({{TypeKey(171), 10}})},
        {5, with({{TypeKey(171), 10}, {TypeKey(190), 5}})},
        {7, with({{TypeKey(171), 10}, {TypeKey(301), 2}, {TypeKey(190), 5}})},
        {46, with({{TypeKey(173), 10}, {TypeKey(303), 2}, {TypeKey(192), 5}})},
        {47, with({{TypeKey(173), 10}, {TypeKey(304), 20}, {TypeKey(192), 5}})},
        {49, with({{TypeKey(173), 10}, {TypeKey(304), 20}, {TypeKey(192), 5}})},
        {50, with({{TypeKey(173), 10}, {TypeKey(304), 2}, {TypeKey(192), 5}})},
    };
    for (const auto& [floor, weights] : expected) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        PlayOwn(floor == 3 ? 2 : floor - 1);
        StartFloor(floor);
        EXPECT_EQ(MonstersOn(floor), weights);
    }
}

TEST_F(TorareteTamarukaTest, TodoShieldInNoTable) {
    PlayOwn(4);
    ASSERT_EQ(ItemWeights(59, -1), (std::map<int, std::uint32_t>{{1, 10}, {7, 4}, {15, 6}, {17, 3}}));
    StartFloor(5);
    EXPECT_TRUE(ItemWeights(59, -1).empty());
    EXPECT_EQ(ItemWeights(60, -1), (std::map<int, std::uint32_t>{{1, 10}}));
    EXPECT_EQ(ItemWeights(62, -1), (std::map<int, std::uint32_t>{{17, 3}}));
}

}  // namespace
}  // namespace sim
