// MoneyNoTora's item hook through the real driver and per-object pass: new
// staffs' charges, the money pot's gitan, shop prices at a floor start, the
// fixed prices of kind 173, the treasure pot's size and contents, and on new
// turns the weapons' and shields' bonus by the hero's gitan and their gold
// seals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "money_no_tora_fixture.h"

namespace {

using game::ItemRecord;
using game::ObjRecord;

// Places items in the object table, runs driver ticks with queued random draws, and checks the
// records afterwards. Most tests call Settled first, so that the floor start's own work does not
// mix with the tick under test; then they place the item, which the next tick handles as new, or
// as known if placed that way. A list given to DriverTick feeds the draws, and drawsLeft tells
// whether they were taken. Tests of new turns also set gitan and the turn total before NewTurn,
// because bonuses follow the gitan.
class MoneyItems : public sim::MoneyNoToraTest {
protected:
    static constexpr std::uint16_t kGitan = game::ItemKind::kGitanPile;
    static constexpr std::uint32_t kPot = kRecord + 1;

    // Selected on the floor with one driver tick run: its floor start is
    // over, and a further tick at the same turn is a plain one.
    Money& Settled(std::uint16_t floor, std::uint16_t turns = 10) {
        Money& hack = Play(floor, turns);
        DriverTick();
        return hack;
    }
    std::uint16_t Kind(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kKind, index); }
    std::int32_t Number(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kNumber, index); }
    std::uint8_t Flags(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kFlags, index); }
    std::uint32_t BuyPrice(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kBuyPrice, index); }
    std::uint16_t PotCount(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kPotCount, index); }
    game::GameAddress Content(std::uint32_t k, std::uint32_t index = kRecord) {
        return game::GameAddress{ItemValue(ItemRecord::kPotContents[k], index)};
    }
    std::uint16_t KindAt(game::GameAddress item) { return Mem().U16(item + ItemRecord::kKind.Offset()); }
    std::int32_t NumberAt(game::GameAddress item) { return Mem().Get(item + ItemRecord::kNumber); }
    std::vector<std::uint8_t> SealsOf(std::uint32_t index = kRecord) {
        // All 16 slots are read and the count is clamped to 16, so the end iterator stays inside
        // the vector even when the record holds a larger count.
        const std::vector<std::uint8_t> slots = Mem().Bytes(Item(index) + ItemRecord::kSealIds.Offset(), 16);
        return {slots.begin(), slots.begin() + std::min<std::uint8_t>(ItemValue(ItemRecord::kSealCount, index), 16)};
    }
};

// ---- New items.

TEST_F(MoneyItems, NewStaffs352And364TakeFourToEightCharges) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t charges;
    };
    // Charges are 4 + draw mod 5: draw 4 gives 8, draw 5 wraps to 4, and 13 leaves 3, which gives
    // 7.
    const Case cases[] = {{352, 0, 4}, {352, 4, 8}, {364, 5, 4}, {364, 13, 7}};
    Settled(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " draw " << c.draw);
        PlaceItem(c.kind, 1);
        DriverTick({c.draw});
        EXPECT_EQ(Number(), c.charges);
        EXPECT_EQ(drawsLeft, 0u);
        // A second roll with draw 0 would give 4 charges, so the cases that ended at 8 and 7 show
        // that no second roll happens.
        DriverTick({0});
        EXPECT_EQ(Number(), c.charges) << "once: the pass stamped the staff";
    }
}

TEST_F(MoneyItems, ANewMoneyPotHoldsOneGitanPileOfWorthOnceInEight) {
    struct Case {
        int draw;
        std::uint16_t kind;
        std::int32_t gitan;
    };
    // The draw counts modulo 256 and wins below 32, which is 32 in 256 or one in eight: 31 wins,
    // 32 does not, and 287 wraps to 31 and wins.
    const Case cases[] = {{31, 404, 100000}, {32, 406, 0}, {256 + 31, 404, 100000}};
    CarryTemplateItem();
    Settled(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // Frees the record that the previous case's pile took, so that the new pile lands in it
        // again and Content(0) can be compared with a known address.
        game.Free(kPot);
        PlaceItem(406, 4).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(406));
        DriverTick({c.draw});
        EXPECT_EQ(Kind(), c.kind);
        EXPECT_EQ(Number(), 0) << "room for the one pile";
        EXPECT_EQ(Flags() & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
        ASSERT_EQ(PotCount(), 1);
        EXPECT_EQ(Content(0), game.Record(kPot));
        EXPECT_EQ(KindAt(Content(0)), kGitan);
        EXPECT_EQ(NumberAt(Content(0)), c.gitan);
    }
}

// The pot a money pot becomes is emptied: a listed content that is no record
// of the object table is not freed.
TEST_F(MoneyItems, EmptyingTheMoneyPotFreesOnlyTableRecords) {
    constexpr std::uint32_t kNeighbour = kRecord + 5;
    CarryTemplateItem();
    Settled(12);
    ClearRecord(kNeighbour);
    // This address lies inside the table's memory but 4 bytes past the start of a record, so a
    // check of the table's bounds alone would accept it. The marker 0x1234 written there must
    // survive.
    const game::GameAddress inside = game.Record(kNeighbour) + 4;
    Mem().SetU16(inside, 0x1234);
    game.Free(kPot);
    PlaceItem(406, 4).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(406)).Contents({inside});
    // Draw 0 is below 32, so the pot does change to kind 404 and its old contents are really dealt
    // with.
    DriverTick({0});
    EXPECT_EQ(Kind(), 404);
    EXPECT_EQ(Mem().U16(inside), 0x1234);
    ASSERT_EQ(PotCount(), 1);
    EXPECT_EQ(NumberAt(Content(0)), 100000);
}

TEST_F(MoneyItems, ShopGoodsAtAFloorStartCostTenTimesAsMuchByFloorAndDraw) {
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint32_t price;
        std::uint32_t after;
    };
    // Higher floors accept more draws: floor 19 takes 0 but not 1, floor 20 takes 1 but not 2,
    // floor 51 takes 3 but not 4. Draws wrap, so 32 counts as 0 and 33 as 1. A price of 0 stays 0,
    // and 500000000 times ten does not fit in 32 bits, so it stops at 4294967295 instead of
    // wrapping.
    const Case cases[] = {
        {19, 0, 700, 7000},   {19, 1, 700, 700},      {19, 32, 700, 7000}, {20, 1, 700, 7000},
        {20, 2, 700, 700},    {50, 33, 700, 7000},    {51, 3, 700, 7000},  {51, 4, 700, 700},
        {51, 0, 0, 0},        {51, 0, 500000000, 4294967295u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draw << " price " << c.price);
        // Turn 1 keeps the floor-start pricing open even after the tick inside Settled; at turn 10
        // the same goods keep their price.
        Settled(c.floor, 1);
        PlaceItem(200).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, c.price);
        DriverTick({c.draw});
        EXPECT_EQ(BuyPrice(), c.after);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(MoneyItems, GoodsOfTheOtherShopCodeAndGoodsLaterOnAFloorKeepTheirPrice) {
    Settled(51, 1);
    PlaceItem(200).PlaceState(ItemRecord::kPlaceState72).Set(ItemRecord::kBuyPrice, 700);
    DriverTick({0});
    EXPECT_EQ(BuyPrice(), 700u);
    // The queued draw is still there, so the place state is checked before any random number is
    // spent.
    EXPECT_EQ(drawsLeft, 1u);

    Settled(51, 10);
    PlaceItem(200).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, 700);
    DriverTick({0});
    EXPECT_EQ(BuyPrice(), 700u);
    EXPECT_EQ(drawsLeft, 1u);
}

TEST_F(MoneyItems, Kind173AlwaysSellsFor1500AndBuysBackFor50) {
    Settled(12);
    PlaceKnownItem(173).Set(ItemRecord::kBuyPrice, 100).Set(ItemRecord::kSellPrice, 40);
    DriverTick();
    EXPECT_EQ(BuyPrice(), 1500u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 50u);
    DriverTick();
    // With both prices already right, the second tick must leave the record unwritten.
    EXPECT_FALSE(RecordWritten());
}

// ---- The treasure pot.

TEST_F(MoneyItems, TheTreasurePotHoldsOneItemAtMost) {
    Settled(12);
    PlaceKnownItem(403, 3).Contents({});
    DriverTick();
    EXPECT_EQ(Number(), 1);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
}

TEST_F(MoneyItems, WhatIsPutIntoTheTreasurePotBecomesAPrize) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        int draw;
        std::uint16_t after;
        std::int32_t afterNumber;
        std::uint8_t afterBlessCurse;
    };
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    // Prizes and piles of at least 50,000 stay as they are, flags included. Of the rest, draws 3
    // and 7 give a pile of 50,000 and draw 2 gives kind 323. Becoming a pile clears the blessing
    // but keeps a curse, as the grass with both flags shows; becoming kind 323 clears the curse.
    // An afterNumber of -1 means that the number is left unchecked.
    const Case cases[] = {
        {"prize 400", 400, 2, kBlessed, 3, 400, 2, kBlessed},
        {"prize 397", 397, 2, kCursed, 3, 397, 2, kCursed},
        {"prize 323", 323, 0, 0, 3, 323, 0, 0},
        {"a 50,000 pile", kGitan, 50000, 0, 1, kGitan, 50000, 0},
        {"a 49,999 pile becomes 50,000", kGitan, 49999, kBlessed, 3, kGitan, 50000, 0},
        {"a grass becomes a pile of 50,000", 160, 0, kBlessed | kCursed, 7, kGitan, 50000, kCursed},
        {"a weapon becomes kind 323", 2, 3, kCursed, 2, 323, -1, 0},
    };
    Settled(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kFlags, c.flags);
        Mem().Set(Item() + ItemRecord::kPlaceState, ItemRecord::kPlaceState32);
        PlaceKnownItem(403, 0, kPot).Contents({Item()});
        DriverTick({c.draw});
        EXPECT_EQ(Kind(), c.after);
        if (c.afterNumber >= 0) {
            EXPECT_EQ(Number(), c.afterNumber);
        }
        EXPECT_EQ(Flags() & (kBlessed | kCursed), c.afterBlessCurse);
        // The stamp must match the final kind in every case, including when the item was
        // converted.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.after);
        // An untouched prize causes no write; the 49,999 pile keeps its kind but is written
        // because its number changes.
        EXPECT_EQ(RecordWritten(), c.kind != c.after || c.number != c.afterNumber);
    }
}

// ---- New turns.

TEST_F(MoneyItems, WeaponAndShieldBonusesFollowTheGitanOnNewTurns) {
    struct Case {
        std::uint32_t gitan;
        std::int32_t bonus;
    };
    // The bonus is gitan divided by 10,000, rounded down, so 19999 gives 1. 600000 gives 60 rather
    // than 50, so the bonus comes from the sum as it stood before the cut to 500,000.
    const Case cases[] = {{9999, 0}, {10000, 1}, {500000, 50}, {600000, 60}, {19999, 1}, {0, 0}};
    Settled(12);
    SetTotalTurns(40);
    // The starting bonuses 7 and -3 show that the result replaces the old number and is not added
    // to it.
    PlaceKnownItem(5, 7, kRecord);
    PlaceKnownItem(50, -3, kPot);
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gitan);
        SetGitan(c.gitan);
        NewTurn(++turns);
        EXPECT_EQ(Number(kRecord), c.bonus);
        EXPECT_EQ(Number(kPot), c.bonus);
    }
    // 30000 would give a bonus of 3 on a new turn, so the 0 left by the last case shows that a
    // plain tick does not recompute it.
    SetGitan(30000);
    DriverTick();
    EXPECT_EQ(Number(kRecord), 0) << "the same turn: kept";
}

TEST_F(MoneyItems, ArmsLoseTheirCorrosionProofingOnNewTurns) {
    Settled(12);
    // 5000 gitan keeps the hero alive and gives a bonus of 0, equal to the number the weapon
    // already has, so the bonus causes no write that would disturb the checks.
    SetGitan(5000);
    SetTotalTurns(40);
    PlaceKnownItem(5, 0).Set(ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof | ItemRecord::kFlagIdentified);
    PlaceKnownItem(160, 0, kPot).Set(ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof);
    NewTurn(11);
    EXPECT_EQ(Flags(), ItemRecord::kFlagIdentified);
    EXPECT_EQ(Flags(kPot), ItemRecord::kFlagCorrosionProof) << "not an arm";
    // The flag is gone and the bonus is right, so another new turn has nothing to write.
    NewTurn(12);
    EXPECT_FALSE(RecordWritten());
}

TEST_F(MoneyItems, AWeaponLosesOneGoldSealPerTurn) {
    Settled(12);
    SetGitan(5000);
    SetTotalTurns(40);
    PlaceKnownItem(5, 0).Set(ItemRecord::kSealCapacity, 4);
    // Each new turn changes the first 12 in slot order to 11: slot 1 on turn 11, slot 2 on turn
    // 12, and nothing on turn 13. The 3 and the seal count stay.
    SetSeals({3, 12, 12});
    PlaceKnownItem(50, 0, kPot).Set(ItemRecord::kSealCapacity, 4);
    SetSeals({12}, kPot);
    NewTurn(11);
    EXPECT_EQ(SealsOf(), (std::vector<std::uint8_t>{3, 11, 12}));
    NewTurn(12);
    EXPECT_EQ(SealsOf(), (std::vector<std::uint8_t>{3, 11, 11}));
    EXPECT_EQ(SealsOf(kPot), (std::vector<std::uint8_t>{12})) << "shields keep theirs";
    NewTurn(13);
    EXPECT_EQ(SealsOf(), (std::vector<std::uint8_t>{3, 11, 11}));
}

// A seal count read from the game above the sixteen slots counts as 16: the
// bytes after the slots are no seals.
TEST_F(MoneyItems, ASealCountAboveTheSlotsReadsNoFurther) {
    Settled(12);
    SetGitan(5000);
    SetTotalTurns(40);
    PlaceKnownItem(5, 0).Set(ItemRecord::kSealCapacity, 16);
    SetSeals({3});
    // The count is raised after SetSeals has listed the one real seal. A scan that followed 40
    // would reach the 12 placed just behind the slots and turn it into 11.
    Mem().SetU8(Item() + ItemRecord::kSealCount.Offset(), 40);
    Mem().SetU8(Item() + ItemRecord::kSealIds.Offset() + 16, 12);
    NewTurn(11);
    EXPECT_EQ(Mem().U8(Item() + ItemRecord::kSealIds.Offset() + 16), 12);
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
