// NedanShikibetsu's item rules: identification, the conversion of changed
// items, the 変化の壺 rules, the shop-goods codes and the custom item each
// pattern serves, through the real selection, driver and per-object pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "nedan_shikibetsu_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;

class NedanItemsTest : public NedanShikibetsuTest {
protected:
    static constexpr std::uint32_t kPot = kFirstItem + 10;
    static constexpr std::uint32_t kShopkeeper = 320;

    // A new item (never stamped) at the record.
    ItemBuilder PlaceNewItem(std::uint16_t kind, std::uint32_t index, std::uint8_t place) {
        return PlaceKnownItem(kind, 1, index)
            .PlaceState(place)
            .Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0);
    }
    // The record as the game held it, with the edits a test expects.
    static game::ObjRecordBuffer With(game::ObjRecordBuffer record, std::uint8_t place, std::uint8_t flags) {
        game::ObjView view(record);
        view.Set(ItemRecord::kPlaceState, place);
        view.Set(ItemRecord::kFlags, flags);
        return record;
    }
    std::string NameText(std::uint32_t index) {
        const std::vector<std::uint8_t> bytes = Name(index);
        return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
    }
};

// A new item is identified and stamped, and goes into the shop codes; it
// keeps its kind even in a pattern dungeon.
TEST_F(NedanItemsTest, NeverStampedItemIsOnlyIdentified) {
    SetPatternByte(kPattern1);
    Play(5, 10);
    PlaceNewItem(2, kFirstItem, ItemRecord::kPlaceState16).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    game::ObjRecordBuffer wanted = With(ReadRecord(kFirstItem), ItemRecord::kPlaceState80,
                                        ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified);
    game::ObjView(wanted).Set(ItemRecord::kKindStamp, 2);
    game::ObjView(wanted).Set(ItemRecord::kKindStampCopy, 2);
    DriverTick(std::vector<int>(20, 0));
    EXPECT_EQ(ReadRecord(kFirstItem), wanted);
}

// Every draw 40: the changed item becomes entry 40 of the list, 407 (410
// stands before it).
TEST_F(NedanItemsTest, ChangedItemsBecomeAListedKindButSpecialEquipmentAndGitanOutsideAHenkaPot) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint16_t pot;  // 0: lying in the shop
        std::uint16_t wanted;
    };
    const Case cases[] = {
        {"weapon", 2, 0, 407},           {"weapon 9", 9, 0, 9},        {"weapon 16", 16, 0, 16},
        {"weapon 21", 21, 0, 21},        {"weapon 30", 30, 0, 30},     {"shield 60", 60, 0, 60},
        {"shield 62", 62, 0, 62},        {"gitan lying", 566, 0, 566}, {"gitan in 396", 566, 396, 407},
        {"gitan in 388", 566, 388, 566}, {"grass in 388", 160, 388, 407},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPatternByte(kPattern1);
        Play(5, 10);
        ClearRecord(kPot);
        PlaceChangedItem(c.kind, 3, kFirstItem).PlaceState(ItemRecord::kPlaceState80);
        if (c.pot != 0) {
            PlaceKnownItem(c.pot, 3, kPot).Contents({Item(kFirstItem)});
            Mem().Set(Item(kFirstItem) + ItemRecord::kPlaceState, ItemRecord::kPlaceState32);
        }
        DriverTick(std::vector<int>(40, 40));
        EXPECT_EQ(Kind(kFirstItem), c.wanted);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags, kFirstItem) & ItemRecord::kFlagIdentified,
                  ItemRecord::kFlagIdentified);
    }
}

// At a floor start the carried item rewritten while the floor's count is 9
// becomes a 変化の壺 of r mod 3 + 1; a new one in the shop holds r mod 2 + 1.
TEST_F(NedanItemsTest, TenthCarriedRewriteOfAFloorBecomesAHenkaPot) {
    SetPatternByte(kPattern1);
    Play(5, 10);
    DriverTick();
    SetFloorRewriteCount(8);
    for (std::uint32_t k = 0; k < 3; ++k) PlaceNewItem(160, kFirstItem + k, ItemRecord::kPlaceState16);
    PlaceNewItem(396, kFirstItem + 3, ItemRecord::kPlaceState80).Number(5);
    NewTurn(1, std::vector<int>(40, 2));
    EXPECT_EQ(Kind(kFirstItem), 160);
    EXPECT_EQ(Kind(kFirstItem + 1), 396);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, kFirstItem + 1), 3);
    EXPECT_EQ(Kind(kFirstItem + 2), 160);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, kFirstItem + 3), 1);
    EXPECT_EQ(Mem().U8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter.Offset()), 11);
}

TEST_F(NedanItemsTest, ShopGoodsCodesFromTheSecondTurnButForThrownItemsGitanAndShopkeeperFloors) {
    struct Case {
        std::uint16_t turn;
        std::uint16_t kind;
        std::uint8_t place;
        bool shopkeeper;
        std::uint8_t wanted;
    };
    const Case cases[] = {
        {1, 2, 72, false, 0},   {1, 2, 80, false, 80},  {1, 2, 16, false, 16},  {1, 566, 72, false, 0},
        {1, 2, 72, true, 0},    {2, 2, 16, false, 80},  {2, 2, 0, false, 72},   {2, 2, 72, false, 72},
        {2, 2, 32, false, 32},  {2, 130, 16, false, 16}, {2, 145, 0, false, 0}, {2, 566, 0, false, 0},
        {2, 565, 16, false, 16}, {2, 2, 16, true, 16},  {2, 2, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turn) + " " + std::to_string(c.kind) + " " + std::to_string(c.place) +
                     (c.shopkeeper ? " shopkeeper" : ""));
        SetPatternByte(kPattern1);
        Play(5, 5);
        ClearRecord(kShopkeeper);
        if (c.shopkeeper) game.Monster(kShopkeeper, 73).Level(1).Hp(20).At(5, 6);
        PlaceKnownItem(c.kind, 1, kFirstItem).PlaceState(c.place).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
        const game::ObjRecordBuffer wanted = With(ReadRecord(kFirstItem), c.wanted, ItemRecord::kFlagIdentified);
        NewTurn(c.turn);
        EXPECT_EQ(ReadRecord(kFirstItem), wanted);
    }
}

// One name can stand for two items told apart by their prices, and one
// object can serve two kinds.
TEST_F(NedanItemsTest, EachPatternServesItsCustomItem) {
    struct Case {
        std::uint8_t pattern;
        std::uint16_t kind;
        CustomItem served;
        std::uint32_t buy;
        std::uint32_t sell;
    };
    const Case cases[] = {
        {kPattern1, 15, CustomItem::kWeaponOtotospear2, 3000, 1500},
        {kPattern2, 15, CustomItem::kWeaponOtotospear, 2500, 700},
        {kPattern1, 74, CustomItem::kShieldSeinaru, 5000, 2500},
        {kPattern1, 77, CustomItem::kShieldShifuku, 15000, 3500},
        {kPattern3, 74, CustomItem::kShieldNemuri, 5000, 2500},
        {kPattern3, 77, CustomItem::kShieldNemuri, 5000, 2500},
        {kPattern4, 385, CustomItem::kStaffDragon, 2000, 1000},
        {kPattern4, 412, CustomItem::kTsuboBunretsu, 5000, 2000},
    };
    std::string spearName;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pattern) + " " + std::to_string(c.kind));
        SetPatternByte(c.pattern);
        const Nedan& hack = Play(5, 10);
        PlaceKnownItem(c.kind, 1, kFirstItem).PlaceState(ItemRecord::kPlaceState80);
        DriverTick();
        EXPECT_EQ(Kind(kFirstItem), c.kind);
        EXPECT_EQ(BuyPrice(kFirstItem), c.buy);
        EXPECT_EQ(SellPrice(kFirstItem), c.sell);
        EXPECT_EQ(NameText(kFirstItem), hack.Item(c.served).GetName());
        if (c.kind != 15) continue;
        if (spearName.empty()) spearName = NameText(kFirstItem);
        EXPECT_EQ(NameText(kFirstItem), spearName);
    }
}

// Bracelet hooks act while a bracelet is worn, also before the adventure
// has a pattern: on the hero's record (the level held) and on the others
// (a sleeping monster wakes).
TEST_F(NedanItemsTest, WornBraceletsActOnTheHeroAndOnTheFloorWithoutAPattern) {
    using game::CharaRecord;
    constexpr std::uint8_t kAsleep = 0x02;
    SetTotalTurns(1);
    Play(5, 10);
    game.Monster(kShopkeeper, 100).Level(1).Hp(20).At(5, 6).Set(CharaRecord::kFlagByte99, kAsleep | 0x01);
    WearKinds(game, {2, 50, 117, 112});
    NewTurn(11);
    NewTurn(12);
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kByte482.Offset())), 34);
    EXPECT_EQ(Mem().U8(game.Record(kShopkeeper) + CharaRecord::kFlagByte99.Offset()), 0x01);
    WearKinds(game, {2, 50});
    NewTurn(13);
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kByte482.Offset())), 32);
}

}  // namespace
}  // namespace sim
