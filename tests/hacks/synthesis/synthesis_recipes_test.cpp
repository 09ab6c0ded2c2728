// The recipe frame against the simulated game through the driver and the
// per-object pass: equipment, the first seal slot, the stamp that keeps a
// made item, the weighted picks, and seal bytes read past their 16 slots.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hacks/synthesis/special_synthesis_plus.h"
#include "hacks/synthesis/special_synthesis_plus2.h"
#include "synthesis_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;

class RecipeFrameTest : public SynthesisHackTest<hacks::VeyraHackSpecialSynthesisPlus> {};

// The same record with the same draw is ticked twice, worn and then taken off, so being worn is
// the only difference between the two outcomes.
TEST_F(RecipeFrameTest, WornClubStaysAndOnceTakenOffBecomesAPickThatLasts) {
    Play();
    PlaceSealed(1, {38}, kWornRecord).InInventory(0).PlaceState(ItemRecord::kPlaceState0);
    WearWeapon();
    const game::ObjRecordBuffer worn = ReadRecord(kWornRecord);
    DriverTick({52});
    EXPECT_EQ(ReadRecord(kWornRecord), worn);
    // Equal bytes alone would also result from rewriting the same values; this makes sure that
    // nothing was written at all.
    EXPECT_FALSE(RecordWritten(kWornRecord));

    TakeOffWeapon();
    DriverTick({52});
    // 52 is the first draw past the 52 values (0 to 51) that give 13, so the pick is 24.
    EXPECT_EQ(KindOf(kWornRecord), 24);
    EXPECT_TRUE(HeldSeals(kWornRecord).empty());
    EXPECT_NE(ItemValue(ItemRecord::kFlags, kWornRecord) & ItemRecord::kFlagIdentified, 0);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp, kWornRecord), 24) << "the pass stamps the made item";

    const game::ObjRecordBuffer made = ReadRecord(kWornRecord);
    // Kind 24 without a matching stamp would count as newly found and turn into a club. The stamp
    // from the last tick prevents that.
    DriverTick({0});
    EXPECT_EQ(ReadRecord(kWornRecord), made) << "not converted back to a club";
}

// 13 (52), 24 (51), 31 (51), 14 (51), 7 (51): both sides of every threshold.
TEST_F(RecipeFrameTest, WeightedPickTakesTheKindWhoseWeightTheDrawFallsIn) {
    Play();
    // The running sums are 52, 103, 154, 205 and 256, and a draw belongs to the first sum above
    // it: 102 is below 103 and gives 24, while 103 gives 31. Draw 256 equals the total and lands
    // on 13 again, as draw 0 does.
    const struct {
        int draw;
        std::uint16_t kind;
    } cases[] = {{0, 13}, {51, 13}, {52, 24}, {102, 24}, {103, 31}, {153, 31},
                 {154, 14}, {204, 14}, {205, 7}, {255, 7}, {256, 13}};
    for (const auto& c : cases) {
        PlaceSealed(1, {38});
        DriverTick({c.draw});
        EXPECT_EQ(KindOf(), c.kind) << "draw " << c.draw;
    }
}

TEST_F(RecipeFrameTest, EmptyFirstSealSlotGivesNoRule) {
    Play();
    // Seal 38 has a rule for kind 1, but here it sits in the second slot behind an empty one, so
    // the lookup must find nothing.
    PlaceSealed(1, {0, 38});
    const game::ObjRecordBuffer before = ReadRecord();
    DriverTick({0});
    EXPECT_EQ(ReadRecord(), before);
    EXPECT_FALSE(RecordWritten());
}

class RecipeSealBoundsTest : public SynthesisHackTest<hacks::VeyraHackSpecialSynthesisPlus2> {};

// A capacity byte of 200 and a count of 40 count as 16: the recipe changes
// the slots, nothing past them.
TEST_F(RecipeSealBoundsTest, CountAndCapacityAboveSixteenTouchNothingPastTheSlots) {
    Play();
    const std::vector<std::uint8_t> seals = {40, 9, 40, 9, 3, 3, 3, 3, 5, 5, 5, 5, 6, 6, 6, 6};
    PlaceSealed(2, seals).Set(ItemRecord::kSealCapacity, 200);
    // Taken literally, a count of 40 would reach 24 bytes beyond the 16 slots.
    Mem().Set(Item() + ItemRecord::kSealCount, 40);
    const game::GameAddress past = Item() + ItemRecord::kSealIds.Offset() + game::kSealSlotCount;
    // The bytes between the last slot and kOwnSealId. They are filled with 0xAB so that a stray
    // read or shift of seals shows up as a changed byte or a foreign seal.
    const std::uint32_t pastCount = ItemRecord::kOwnSealId.Offset() - (ItemRecord::kSealIds.Offset() + 16);
    Mem().SetBytes(past, std::vector<std::uint8_t>(pastCount, 0xAB));
    // The neighbouring record is kept as well, to catch a write that runs past the end of this
    // one.
    const game::ObjRecordBuffer next = ReadRecord(kRecord + 1);

    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3);
    // Both 40s are gone and the others have moved up in their old order, 16 - 2 = 14 seals, with
    // no 0xAB drawn in from behind the slots.
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{9, 9, 3, 3, 3, 3, 5, 5, 5, 5, 6, 6, 6, 6}));
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 14);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 200);
    EXPECT_EQ(Mem().Bytes(past, pastCount), std::vector<std::uint8_t>(pastCount, 0xAB));
    EXPECT_EQ(ReadRecord(kRecord + 1), next);
}

}  // namespace
}  // namespace sim
