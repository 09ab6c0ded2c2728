// ItemPlus's and ItemPlusHard's item rules: the rebuilt scrolls, the kinds
// new items may turn into, seal capacities, ラセン風魔の盾 and the base
// strengths of each hack.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "item_plus_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;

class ItemPlusItemsTest : public ItemPlusTest {
protected:
    std::vector<std::uint8_t> SealSlots() { return Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 16); }
    // The seal slots that hold the ids, the rest empty.
    static std::vector<std::uint8_t> Slots(std::vector<std::uint8_t> ids) {
        ids.resize(16, 0);
        return ids;
    }
};

TEST_F(ItemPlusItemsTest, ScrollsHoldingTheNedayashiKindAreRebuilt) {
    PlayOn(Variant::kItemPlus, 30);
    // The blank scroll on any tick.
    PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, 200);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 215);
    EXPECT_NE(ItemValue(ItemRecord::kWrittenKind), 200);
    // Another written kind stays.
    PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, 201);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), 201);
    // The transcription scroll waits for a new turn.
    PlaceKnownItem(225).Set(ItemRecord::kWrittenKind, 200);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), 200);
    NextTurn();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 225);
    EXPECT_NE(ItemValue(ItemRecord::kWrittenKind), 200);
}

TEST_F(ItemPlusItemsTest, NewItemsTurnIntoOtherKindsBelowTheirOdds) {
    struct Case {
        std::uint16_t kind;
        // Turn 1 counts as the floor start, turn 10 does not.
        std::uint16_t turns;
        int draw;
        std::uint16_t becomes;
        std::size_t drawsLeft;
    };
    const Case cases[] = {
        {147, 1, 24, 153, 0},  {147, 1, 25, 147, 0},  {147, 10, 0, 147, 1},  {148, 1, 24, 152, 0},
        {148, 1, 25, 148, 0},  {148, 10, 0, 148, 1},  {154, 10, 31, 155, 0}, {154, 10, 32, 154, 0},
        {359, 10, 84, 374, 0}, {359, 10, 85, 359, 0}, {366, 10, 63, 377, 0}, {366, 10, 64, 366, 0},
        {389, 10, 50, 402, 0}, {389, 10, 51, 389, 0}, {150, 10, 0, 150, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " turns " << c.turns << " draw " << c.draw);
        PlayOn(Variant::kHard, 30, c.turns);
        PlaceItem(c.kind);
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

TEST_F(ItemPlusItemsTest, NewWeaponsAndShieldsTakeTheirSealCapacities) {
    struct Case {
        Variant variant;
        std::uint16_t kind;
        std::uint16_t capacity;
    };
    const Case cases[] = {
        {Variant::kItemPlus, 26, 5}, {Variant::kHard, 26, 3},     {Variant::kItemPlus, 13, 5},
        {Variant::kHard, 24, 5},     {Variant::kHard, 75, 5},     {Variant::kItemPlus, 61, 7},
        {Variant::kHard, 61, 7},     {Variant::kItemPlus, 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " kind " << c.kind);
        PlayOn(c.variant, 30);
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, 3);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacity);
    }
    // An item met before keeps its capacity.
    PlayOn(Variant::kItemPlus, 30);
    PlaceKnownItem(26).Set(ItemRecord::kSealCapacity, 3);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 3);
}

TEST_F(ItemPlusItemsTest, ANewRasenShieldIsRebuiltWithItsOwnSeal) {
    // The rebuild empties the slots, so the seals the shield came with (a
    // few, as many as the capacity, all sixteen) leave room for the one 返.
    const std::vector<std::uint8_t> full(16, 7);
    const std::vector<std::vector<std::uint8_t>> before = {{}, {7, 8}, {7, 8, 9, 10, 11}, full};
    for (const std::vector<std::uint8_t>& seals : before) {
        SCOPED_TRACE(testing::Message() << seals.size() << " seals before");
        PlayOn(Variant::kItemPlus, 30);
        PlaceItem(60).Set(ItemRecord::kBaseStrength, 1);
        SetSeals(seals);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 60);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 5);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 7);
        EXPECT_EQ(SealSlots(), Slots({65}));
        EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 1);
        EXPECT_TRUE(game::HasSeal(game::ConstObjView(ReadRecord()), 65));
    }
}

TEST_F(ItemPlusItemsTest, BaseStrengthsAndTheRasenPricesOnEveryNewTurn) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t itemPlus;
        std::uint16_t hard;
    };
    // Every kind of the table whose columns differ, and some that agree.
    const Case cases[] = {{3, 12, 10}, {5, 13, 12}, {24, 10, 6}, {31, 9, 5}, {2, 6, 6}, {73, 21, 21}, {61, 9, 9}};
    for (const Variant variant : {Variant::kItemPlus, Variant::kHard}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "variant " << int(variant) << " kind " << c.kind);
            PlayOn(variant, 30);
            // Stamped before: no rule of a new item runs.
            PlaceKnownItem(c.kind).Set(ItemRecord::kBaseStrength, 1);
            DriverTick();
            EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 1);
            NextTurn();
            EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), variant == Variant::kItemPlus ? c.itemPlus : c.hard);
        }
    }
    PlayOn(Variant::kHard, 30);
    PlaceKnownItem(60).Set(ItemRecord::kBaseStrength, 1).Set(ItemRecord::kBuyPrice, 5).Set(ItemRecord::kSellPrice, 6)
        .Set(ItemRecord::kPriceStep, 9);
    NextTurn();
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 7);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 8200);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 100);
    EXPECT_EQ(ItemValue(ItemRecord::kPriceStep), 9);
    // A kind outside the table keeps its strength.
    PlaceKnownItem(4).Set(ItemRecord::kBaseStrength, 1);
    NextTurn();
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 1);
}

}  // namespace
}  // namespace sim
