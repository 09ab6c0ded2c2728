// TaoshiteUbae's and TaoshiteUbae2's item rules: sealed weapons and shields
// that turn into stronger kinds, TaoshiteUbae2's lowered new equipment and
// kind 40, the carried items at a floor start, and the floor turn counter's
// jump.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "taoshite_ubae_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;

// Each test plays a hack on floor 30, places an item and then runs either a plain driver tick or a
// new turn. That difference matters, since some rules act on any tick and others wait for the turn
// to advance. The helpers read what the rules leave in the item's own record.
class TaoshiteItemsTest : public TaoshiteUbaeTest<15> {
protected:
    // The record's own description, up to its NUL.
    std::string OwnDescription(std::uint32_t index = kRecord) {
        // The area is read at its full length and cut at the first NUL; a text that fills the area
        // without one is returned whole.
        const auto& area = ItemRecord::kOwnThirdText;
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Item(index) + area.Offset(), area.kCount);
        return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
    }
    std::vector<std::uint8_t> SealSlots(std::uint32_t index = kRecord) {
        return Mem().Bytes(Item(index) + ItemRecord::kSealIds.Offset(), 4);
    }
};

TEST_F(TaoshiteItemsTest, EnoughSealsOfOneIdTurnAWeaponOrShieldIntoTheStrongerKind) {
    struct Case {
        Variant variant;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::uint16_t becomes;
    };
    // Kind 12 needs four seals of id 44 under TaoshiteUbae but of id 40 under TaoshiteUbae2. Kind
    // 51 needs three of id 56 under both. Seals of other ids in front or between do not matter, as
    // {40, 7, 40, 40, 40} shows, and one seal too few changes nothing.
    const Case cases[] = {
        {Variant::kUbae, 12, {44, 44, 44, 44}, 25},
        {Variant::kUbae2, 12, {44, 44, 44, 44}, 12},
        {Variant::kUbae2, 12, {40, 7, 40, 40, 40}, 25},
        {Variant::kUbae, 12, {40, 40, 40, 40}, 12},
        {Variant::kUbae, 12, {44, 44, 44}, 12},
        {Variant::kUbae, 12, {56, 56, 56}, 12},
        {Variant::kUbae, 51, {56, 56, 56}, 72},
        {Variant::kUbae2, 51, {9, 56, 56, 56}, 72},
        {Variant::kUbae2, 51, {56, 56}, 51},
        // Kind 11 with the seals of kind 12 or 51 stays.
        {Variant::kUbae, 11, {44, 44, 44, 44, 56, 56, 56}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " kind " << c.kind << " seals "
                                        << c.seals.size());
        PlayOn(c.variant, 30);
        // The item is placed as known so that TaoshiteUbae2's lowering of new equipment leaves its
        // 3 alone. A capacity of 8 has room for the longest case, seven seals.
        PlaceKnownItem(c.kind, 3).Set(ItemRecord::kSealCapacity, 8);
        SetSeals(c.seals);
        NextTurn();
        const bool upgraded = c.becomes != c.kind;
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        // The change of kind resets the number from 3 to 0 and identifies the item. An item that
        // stays keeps its 3 and its cleared flag.
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), upgraded ? 0 : 3);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, upgraded ? 1 : 0);
        EXPECT_EQ(OwnDescription(), c.becomes == 25   ? "まわり8方向のすべての敵を\n1度に攻撃できる。"
                                    : c.becomes == 72 ? "受けたダメージを\nそのまま返すことができる。"
                                                      : "");
        if (upgraded) {
            // The text address must point into this same record, where the new description was
            // written.
            EXPECT_EQ(ItemValue(ItemRecord::kThirdTextAddress), Item().Value() + ItemRecord::kOwnThirdText.Offset());
        }
    }
}

TEST_F(TaoshiteItemsTest, UpgradesWaitForANewTurnAndSkipTheEquippedWeapon) {
    PlayOn(Variant::kUbae, 30);
    PlaceKnownItem(12, 2);
    SetSeals({44, 44, 44, 44});
    // The turn has not advanced since PlayOn, so even enough seals must not change the item yet.
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 12) << "no new turn";

    WearKinds(game, {12, 51});
    // Both stamps are set to the item's own kind so that the hooks take the worn pieces as seen
    // before. Being worn is then what keeps them from changing.
    for (const std::uint32_t worn : {400u, 401u}) {
        Mem().Set(Item(worn) + ItemRecord::kKindStamp, ItemValue(ItemRecord::kKind, worn));
        Mem().Set(Item(worn) + ItemRecord::kKindStampCopy, ItemValue(ItemRecord::kKind, worn));
    }
    SetSeals({44, 44, 44, 44}, 400);
    SetSeals({56, 56, 56}, 401);
    NextTurn();
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 400), 12);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 401), 51);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 25) << "the same weapon lying on the floor";
}

TEST_F(TaoshiteItemsTest, TaoshiteUbae2LowersNewEquipmentFromPlus2) {
    struct Case {
        Variant variant;
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::int32_t expected;
        bool drawn;
    };
    // The three lowered results fit the draw's remainder by 2: 1 gives 1, 2 gives 0 and 5 gives 1.
    // A number of 1, the kind 150 and TaoshiteUbae take no draw at all.
    const Case cases[] = {
        {Variant::kUbae2, 12, 3, 1, 1, true},   {Variant::kUbae2, 12, 3, 2, 0, true},
        {Variant::kUbae2, 46, 2, 5, 1, true},   {Variant::kUbae2, 12, 1, 0, 1, false},
        {Variant::kUbae2, 150, 5, 0, 5, false}, {Variant::kUbae, 12, 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " number " << c.number);
        PlayOn(c.variant, 30);
        PlaceItem(c.kind, c.number);
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expected);
        // One draw is supplied each time, so one left over proves that the rule did not run.
        EXPECT_EQ(drawsLeft, c.drawn ? 0u : 1u);
        // Once stamped, the item keeps its number.
        Mem().Set(Item() + ItemRecord::kNumber, 4);
        // The 0 offered here would lower the 4 if the rule ran a second time.
        DriverTick({0});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 4);
    }
}

TEST_F(TaoshiteItemsTest, TaoshiteUbae2HoldsKind40AtStrength1OnNewTurns) {
    for (const Variant variant : {Variant::kUbae, Variant::kUbae2}) {
        PlayOn(variant, 30);
        PlaceKnownItem(40).Set(ItemRecord::kBaseStrength, 6);
        // A tick within the same turn leaves the strength at 6, even under TaoshiteUbae2.
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 6);
        NextTurn();
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), variant == Variant::kUbae2 ? 1 : 6);
    }
}

TEST_F(TaoshiteItemsTest, NewFollowedItemsOutsideShopsAreMarkedAtAFloorStart) {
    struct Case {
        std::uint8_t place;
        std::uint8_t expected;
    };
    // State 16 gains the lowest bit and becomes 17. State 80 has the bit of 64 besides that of 16
    // and stays, and so does 0, which lacks the bit of 16.
    for (const Case c : {Case{16, 17}, Case{80, 80}, Case{0, 0}}) {
        SCOPED_TRACE(int(c.place));
        PlayOn(Variant::kUbae, 30);
        PlaceItem(150).PlaceState(c.place);
        // PlayOn left the counter at 10; turn 1 makes the next tick count as a floor start.
        SetTurns(1);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), c.expected);
    }
    PlayOn(Variant::kUbae, 30);
    PlaceItem(150);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), 16) << "not at a floor start";
}

TEST_F(TaoshiteItemsTest, TaoshiteUbae2JumpsTheFloorTurnCounterFrom499To999) {
    struct Case {
        Variant variant;
        std::uint16_t turns;
        std::uint16_t expected;
    };
    // The jump covers 499 up to 998, where it looks like an ordinary step. Counters of 498 and
    // 1000 stay as they are.
    const Case cases[] = {{Variant::kUbae2, 498, 498}, {Variant::kUbae2, 499, 999}, {Variant::kUbae2, 998, 999},
                          {Variant::kUbae2, 1000, 1000}, {Variant::kUbae, 499, 499}};
    const game::GameAddress counter = (game.ObjTable() + game::GameWorkArea::kFloorTurns).address;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        PlayOn(c.variant, 30);
        ClearRecord(kHeld);
        Mem().Set(game.Record(kHeld) + game::ObjRecord::kType, game::ObjType::kFloorNumber);
        // The turn is passed outright, as NextTurn would only go on from the 10 of PlayOn.
        NewTurn(c.turns);
        EXPECT_EQ(Mem().U16(counter), c.expected);
    }
}

}  // namespace
}  // namespace sim
