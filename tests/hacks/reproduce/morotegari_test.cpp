// Morotegari selected as the menu selects it and run through the per-object
// pass against the simulated game: weapons and shields replaced by weight,
// the others stripped of seal capacity and base strength, the rest untouched.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/records/item_record.h"
#include "small_reproduce_fixture.h"

namespace {

using game::ItemRecord;

class MorotegariRules : public sim::MorotegariTest {
protected:
    // Both values are nonzero and differ, so stripping either field, or mixing up the two, is
    // visible.
    static constexpr std::uint16_t kCapacity = 5;
    static constexpr std::uint16_t kStrength = 8;

    void PlaceArmed(std::uint16_t kind) {
        PlaceKnownItem(kind).Set(ItemRecord::kSealCapacity, kCapacity).Set(ItemRecord::kBaseStrength, kStrength);
    }
    std::uint16_t Kind() { return ItemValue(ItemRecord::kKind); }
};

TEST_F(MorotegariRules, WeaponsAndShieldsBecomeKindsByWeightAndStayThem) {
    struct Case {
        std::uint16_t kind;
        // The draw is matched against running sums of the weights. For the weapons 26 takes 0 to
        // 10239, 25 up to 27647, 22 up to 44031, 20 up to 50175 and 39 the rest, so the cases sit
        // on the edges of these ranges. The shields change from 72 to 61 at 32768.
        int draw;
        std::uint16_t into;
    };
    // Weights out of 65536: 26 10240, 25 17408, 22 16384, 20 6144, 39 15360; 72 and 61 half each.
    const Case cases[] = {{1, 0, 26},     {2, 10239, 26},  {3, 10240, 25}, {5, 27648, 22},
                          {6, 44032, 20}, {1, 50176, 39},  {6, 65535, 39}, {46, 0, 72},
                          {48, 32767, 72}, {50, 32768, 61}, {55, 65535, 61}, {56, 1, 72}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " draw " << c.draw);
        PlaceItem(c.kind);
        Pass({c.draw});
        EXPECT_EQ(Kind(), c.into);
        // The same draw is offered again, so a second replacement would be seen as a write.
        Pass({c.draw});
        EXPECT_FALSE(RecordWritten()) << "a replacement is never touched again";
    }
}

TEST_F(MorotegariRules, OtherArmsLoseSealCapacityAndBaseStrengthOnce) {
    Play();
    const std::uint16_t stripped[] = {4, 7, 10, 12, 19, 21, 24, 27, 37, 40, 45, 47, 49, 51, 54, 57, 60, 62, 71, 73, 75};
    for (const std::uint16_t kind : stripped) {
        SCOPED_TRACE(kind);
        PlaceArmed(kind);
        Pass();
        EXPECT_EQ(Kind(), kind);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 0);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 0);
        // Kind and both fields are already as wanted, so the second pass must write nothing.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(MorotegariRules, KindsOfNoRuleAreLeftAlone) {
    Play();
    // The list includes all seven kinds that weapons and shields turn into (20, 22, 25, 26, 39,
    // 61, 72). Since no rule matches them, a replaced item is not drawn for again.
    for (const std::uint16_t kind : {11, 20, 22, 23, 25, 26, 38, 39, 41, 44, 61, 72, 74, 76, 130, 200}) {
        SCOPED_TRACE(kind);
        PlaceArmed(kind);
        Pass();
        EXPECT_FALSE(RecordWritten());
        // PlaceArmed gave both fields nonzero values, so a stripped item would show 0 here.
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), kCapacity);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), kStrength);
    }
}

}  // namespace
