// Barter against the simulated game, selected as the menu selects it:
// prices and shop goods by kind, gitan piles, shopkeepers and guards, the
// floor start's rows and seal table, and its appearance tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/shop/barter.h"
#include "small_shop_fixture.h"

namespace {

using game::ItemRecord;

class BarterTest : public sim::SmallShopTest<hacks::VeyraHackBarter> {};

constexpr std::uint8_t kLying = ItemRecord::kPlaceState0;
constexpr std::uint8_t kCarried = ItemRecord::kPlaceState16;
constexpr std::uint8_t kGoods72 = ItemRecord::kPlaceState72;
constexpr std::uint8_t kGoods80 = ItemRecord::kPlaceState80;

// Every pass: buy, sell and the price step of each class; the free classes'
// shop goods become the hero's (80) or the floor's (72). Once they hold, a
// pass writes nothing.
TEST_F(BarterTest, PricesAndShopGoodsByKind) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint32_t buy, sell;
        std::uint8_t placeAfter;
    };
    const Case cases[] = {
        {"rice ball sold", 146, kGoods80, 0, 0, kCarried},    {"rice ball on sale", 155, kGoods72, 0, 0, kLying},
        {"rice ball carried", 150, kCarried, 0, 0, kCarried}, {"rice ball lying", 150, kLying, 0, 0, kLying},
        {"arrow", 128, kGoods80, 0, 0, kCarried},            {"cannon ball", 145, kGoods72, 0, 0, kLying},
        {"status grass 173", 173, kGoods80, 0, 0, kCarried}, {"status grass 175", 175, kGoods72, 0, 0, kLying},
        {"grass 172", 172, kGoods80, 1, 1, kGoods80},        {"grass 176", 176, kGoods72, 1, 1, kGoods72},
        {"weapon 1", 1, kGoods80, 2, 1, kGoods80},           {"weapon 43", 43, kCarried, 2, 1, kCarried},
        {"shield", 60, kGoods72, 2, 1, kGoods72},            {"bracelet 127", 127, kGoods80, 2, 1, kGoods80},
        {"staff 351", 351, kGoods80, 2, 1, kGoods80},        {"staff 386", 386, kCarried, 2, 1, kCarried},
        {"pot 387", 387, kGoods80, 2, 1, kGoods80},          {"pot 412", 412, kLying, 2, 1, kLying},
        {"scroll", 200, kGoods80, 1, 1, kGoods80},           {"book", 300, kGoods72, 1, 1, kGoods72},
        {"gitan", 566, kLying, 1, 1, kLying},                {"circuit", 610, kCarried, 1, 1, kCarried},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceKnownItem(c.kind, 3)
            .PlaceState(c.place)
            .Set(ItemRecord::kBuyPrice, 5000)
            .Set(ItemRecord::kSellPrice, 2500)
            .Set(ItemRecord::kPriceStep, 10);
        Record wanted = ReadRecord();
        Put(wanted, ItemRecord::kBuyPrice, c.buy);
        Put(wanted, ItemRecord::kSellPrice, c.sell);
        Put(wanted, ItemRecord::kPriceStep, 0);
        Put(wanted, ItemRecord::kPlaceState, c.placeAfter);
        Pass();
        EXPECT_EQ(ReadRecord(), wanted);
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// New piles of the tagged kind lying free: 5,000 and 10,000 shrink, others
// and piles already stamped stay.
TEST_F(BarterTest, BigTaggedGitanPilesShrink) {
    struct Case {
        std::int32_t amount;
        bool known;
        std::int32_t wanted;
    };
    const Case cases[] = {{5000, false, 3}, {10000, false, 5}, {7000, false, 7000}, {5000, true, 5000}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << (c.known ? " known" : ""));
        (c.known ? PlaceKnownItem(566, c.amount) : PlaceItem(566, c.amount))
            .PlaceState(kLying)
            .SubState(game::ObjRecord::kSubStateTagged)
            .Set(ItemRecord::kBuyPrice, 5000);
        Record wanted = ReadRecord();
        if (c.wanted != c.amount) {
            // Written whole, the pile takes its stamp.
            Put(wanted, ItemRecord::kNumber, c.wanted);
            Put(wanted, ItemRecord::kKindStamp, 566);
            Put(wanted, ItemRecord::kKindStampCopy, 566);
        }
        Pass();
        // The price stays: the item hook does not see tagged piles.
        EXPECT_EQ(ReadRecord(), wanted);
    }
}

// Shopkeepers of levels 1-3 and both guards take their status once; a
// shopkeeper of level 4 keeps his and his name, yet the hook answers the
// main fields (the pass then writes the speed into the extension record).
TEST_F(BarterTest, ShopkeepersAndGuardsTakeFixedStrengths) {
    struct Case {
        const char* what;
        std::uint16_t species, level;
        const char* name;
        bool changed;
        game::CharaStatusValues status;
        bool answersMainFields;
    };
    const Case cases[] = {
        {"shopkeeper 1", 73, 1, "ケルナ", true, {500, 200, 50, 6, 0}, true},
        {"shopkeeper 2", 73, 2, "ケルナ", true, {700, 300, 70, 6, 0}, true},
        {"shopkeeper 3", 73, 3, "ケルナ", true, {900, 400, 90, 8, 0}, true},
        {"shopkeeper 4", 73, 4, "ケルナ", false, {}, true},
        {"guard 74", 74, 2, "ケルナ", true, {100, 50, 40, 8, 0}, true},
        {"guard 75", 75, 1, "ケルナ", true, {150, 150, 40, 6, 0}, true},
        {"marked guard", 74, 1, "ケルナ+", false, {}, false},
        {"other species", 76, 1, "ケルナ", false, {}, false},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Record before = PlaceMonsterWithExt(c.species, c.level, c.name);
        Pass();
        EXPECT_EQ(ReadRecord(), c.changed ? WithStatus(before, c.status) : before);
        EXPECT_EQ(ExtWord28() != 0, c.answersMainFields);
        Pass();
        EXPECT_FALSE(RecordWritten()) << "once";
    }
}

// ---- Floor start.

// Category weights, the normal shop alone, every seal priced 0; count words
// 2 and 3 by the floor number, section-4 words.
TEST_F(BarterTest, FloorStartRowsAndSealTable) {
    constexpr std::uint32_t kSealPriceTable = 0x670CC;
    constexpr std::uint16_t kOldPrice = 0x5555;
    const auto sealWord = [&](int id, int word) { return Block() + kSealPriceTable + 4 * id + 2 * word; };
    const Words weights{0, 0, 0, 2, 2, 10, kOld, kOld, kOld, kOld, kOld, kOld, 0, kOld, kOld};
    const Words shopKinds{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Words section4{28, kOld, 0, kOld, kOld, 0, kOld, kOld, kOld, kOld, 0, kOld, 1, kOld, kOld, kOld, kOld};
    struct Case {
        std::uint16_t floor;
        std::uint16_t word3;
    };
    for (const Case c : {Case{9, 3}, Case{10, 2}}) {
        SCOPED_TRACE(c.floor);
        PlayOnRows(c.floor);
        for (int id = 0; id <= 96; ++id) {
            for (int word = 0; word < 2; ++word) Mem().SetU16(sealWord(id, word), kOldPrice);
        }
        StartFloor(c.floor);
        EXPECT_EQ(Section1Row(), weights);
        EXPECT_EQ(Section5Row(), shopKinds);
        EXPECT_EQ(Section4Row(), section4);
        EXPECT_EQ(CountWords(), (Words{kOld, kOld, 2, c.word3, kOld, kOld, kOld, kOld}));
        for (int id = 0; id <= 96; ++id) {
            SCOPED_TRACE(id);
            const std::uint16_t wanted = id >= 1 && id <= 95 ? 0 : kOldPrice;
            EXPECT_EQ(Mem().U16(sealWord(id, 0)), wanted);
            EXPECT_EQ(Mem().U16(sealWord(id, 1)), wanted);
        }
    }
}

// ---- Tables, written by a floor start into a block with room for every row.

constexpr std::size_t kPopRows = 10;
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 40;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;

const std::map<int, std::vector<sim::PopEntrySpec>> kBarterOwnItems = {
    {0, {{10, 1}, {10, 27}}},
    {1, {{10, 64}}},
    {3, {{10, 129}}},
    {4, {{10, 142}}},
    {5, {{10, 146}, {10, 147}, {10, 150}}},
    {6, {{10, 173}}},
    {7, {{10, 195}, {10, 200}}},
    {10, {{10, 394}, {10, 396}, {10, 400}}},
    {15, {{10, 27}, {10, 64}, {10, 82}, {10, 394}, {10, 195}, {10, 198}, {10, 396}, {10, 400}, {10, 173},
          {10, 129}, {10, 142}, {10, 147}, {10, 150}, {10, 200}}},
};

sim::DungeonBlockSpec BarterPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    spec.monsters.clear();
    for (const int type : {170, 171, 172, 173, 174}) {
        const sim::PopKey key = sim::TypeKey(type);
        spec.monsters.push_back(
            {1, 99, 7, static_cast<std::uint8_t>(key.first), static_cast<std::uint8_t>(key.second)});
    }
    spec.monsters.resize(kPopRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 28}, {1, 99, 5, 17}};
    spec.traps.resize(kPopRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kBarterOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

class BarterPop : public sim::WrittenPopRows<BarterTest, kPopRows, kPopRows> {};

// No gitan frogs, trap 28 at weight 1; tables 0-2 written empty, the pop
// numbers of all tables and of the shops (a kind of pop number 0 is not
// written), and two rice balls in the place of two others.
TEST_F(BarterPop, NoFrogsRarerTrap28AndItemEdits) {
    SelectIn<hacks::VeyraHackBarter>(BarterPopBlock(), 5);
    StartFloor(5);
    EXPECT_EQ(MonstersOn(5), (sim::PopWeights{{sim::TypeKey(170), 7}, {sim::TypeKey(174), 7}}));
    EXPECT_EQ(TrapsOn(5), (sim::PopWeights{{{28, 0}, 1}, {{17, 0}, 5}}));
    using PerList = std::map<int, std::uint32_t>;
    const std::map<std::uint16_t, PerList> wanted = {
        {1, {}},
        {27, {}},
        {64, {}},
        {82, {}},
        {394, {}},
        {195, {}},
        {198, {}},
        {396, {{10, 2}, {15, 2}}},
        {400, {}},
        {173, {{6, 10}}},
        {129, {{3, 10}}},
        {142, {{4, 10}}},
        {146, {{5, 10}}},
        {147, {}},
        {148, {{5, 10}, {15, 10}}},
        {150, {}},
        {149, {{5, 10}, {15, 10}}},
        {200, {{7, 10}, {15, 10}}},
    };
    for (const auto& [kind, weights] : wanted) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights);
    }
}

}  // namespace
