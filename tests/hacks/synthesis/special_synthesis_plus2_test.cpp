// SpecialSynthesisPlus2 against the simulated game through the driver and
// the per-object pass: the 13 + 11 recipes and what each leaves on the item,
// and seal trades on consecutive ticks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/records/item_record.h"
#include "hacks/synthesis/special_synthesis_plus2.h"
#include "synthesis_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;
using Seals = std::vector<std::uint8_t>;

// Places one sealed weapon or shield at a time, runs the driver and compares the kind, seals and
// other fields left in the item's record. The placed kind and its seals pick the rule, in some
// cases by the order of the seals as well. A rule either turns the record into another kind or
// keeps the kind and trades seals for a new seal or a higher number. The later tests follow a
// capacity limit and trades that need more than one tick.
class SpecialSynthesisPlus2Test : public SynthesisHackTest<hacks::VeyraHackSpecialSynthesisPlus2> {};

constexpr std::uint8_t kProof = ItemRecord::kFlagCorrosionProof;
constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;

// Each case: kind and seals placed (number 0, capacity 16, identified), the
// draw, then what the item holds; an unset value is not checked.
struct Plus2Case {
    std::uint16_t kind;
    Seals seals;
    // When this equals the placed kind and madeSeals is unset, the case expects that no rule
    // applies and the record is not touched.
    std::uint16_t made;
    // An empty list differs from no value: it demands that no seal is left.
    std::optional<Seals> madeSeals = std::nullopt;
    std::optional<std::int32_t> number = std::nullopt;
    std::optional<std::uint16_t> capacity = std::nullopt;
    // +97 & (0x08 | 0x01).
    std::optional<std::uint8_t> flags = std::nullopt;
    // It shows in the cases that make kind 371, where draw 0 gives number 10 and draw 2 gives 30.
    int draw = 0;
};

TEST_F(SpecialSynthesisPlus2Test, RecipesOfBothTablesAndWhatTheyLeave) {
    Play();
    // The parentheses matter here: they make ten copies of 89, while braces would make a list of
    // the two seals 10 and 89.
    const Seals kTen89(10, 89);
    const Seals kTen88(10, 88);
    const Seals kSixteen69(16, 69);
    // Near misses stand beside the recipes: six of seal 16 make kind 15 but five do nothing, 41
    // before 46 makes 101 but 46 before 41 does not, and 71 with 56 works on kind 56 but not on
    // 45. In a trade the new seal takes the first emptied slot, so 4, 4, 4, 9 becomes 26, 9.
    const Plus2Case cases[] = {
        // Weapons.
        {2, {40, 9, 40}, 2, Seals{9}, 3},
        {2, {4, 4, 4, 9}, 2, Seals{26, 9}},
        {2, {14, 14, 14}, 2, Seals{28}},
        {2, {2, 2, 2}, 2, Seals{29}},
        {2, {30, 30, 30}, 2, Seals{25}},
        {2, {42, 42, 42}, 2, Seals{27}},
        {2, {37, 37, 37, 37, 37}, 4, Seals{}},
        {2, {16, 16, 16, 16, 16, 16}, 15, Seals{}},
        {2, {16, 16, 16, 16, 16}, 2},
        {2, {10, 14, 51}, 91},
        {2, {21, 15, 51}, 91, std::nullopt, std::nullopt, std::nullopt, kProof},
        {2, {41, 46}, 101, std::nullopt, std::nullopt, std::nullopt, kProof},
        {2, {46, 41}, 2, Seals{46, 41}},
        {2, {23, 19, 8, 5, 6, 7}, 5, Seals{23, 19, 8, 5, 6, 22}, 10, 10},
        {2, {23, 37, 19, 17, 12}, 6, Seals{2, 11, 47}, std::nullopt, 8},
        {2, {23, 37, 19, 17, 11}, 6, Seals{2, 11, 47}, std::nullopt, 8},
        {2, {23, 37, 19, 17, 13}, 2},
        // Shields.
        {45, {84, 84}, 45, Seals{}, 3},
        {45, {56, 56, 56}, 45, Seals{77}},
        {45, {56, 77}, 60, std::nullopt, -99},
        {45, {53, 9, 64}, 45, Seals{65, 9}},
        {45, {85, 89}, 101, std::nullopt, std::nullopt, std::nullopt, kProof},
        {45, {74, 89}, 101, std::nullopt, std::nullopt, std::nullopt, kProof},
        {45, {71, 60, 66}, 55, kTen89, std::nullopt, 16},
        {56, {71, 56}, 371, std::nullopt, 10, std::nullopt, 0, 0},
        {56, {71, 56}, 371, std::nullopt, 30, std::nullopt, 0, 2},
        {45, {71, 56}, 45},
        {45, {76, 60, 66}, 55, kTen88, std::nullopt, 16},
        {45, {69, 65, 63}, 50, kSixteen69, std::nullopt, 16},
        {45, {69, 65, 62}, 50, kSixteen69, std::nullopt, 16},
        {45, {81, 53, 58}, 53, Seals{58, 58, 58, 58, 58, 61, 61, 61, 61, 61}, std::nullopt, 15},
    };
    for (const Plus2Case& c : cases) {
        // The message reads the first seal, so a case must have at least one.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", seals from " << int{c.seals[0]} << ", "
                                        << c.seals.size() << " seals");
        // The flags are set to identified alone, so a result of kProof shows that the new item
        // gained the proofing and lost its identification.
        PlaceSealed(c.kind, c.seals).Set(ItemRecord::kFlags, kIdentified);
        const game::ObjRecordBuffer before = ReadRecord();
        DriverTick({c.draw});
        EXPECT_EQ(KindOf(), c.made);
        if (c.made == c.kind && !c.madeSeals.has_value()) {
            // The whole record is compared, which also catches changes to fields that the cases do
            // not list.
            EXPECT_EQ(ReadRecord(), before) << "no rule";
            EXPECT_FALSE(RecordWritten());
        }
        if (c.madeSeals.has_value()) {
            EXPECT_EQ(HeldSeals(), *c.madeSeals);
        }
        if (c.number.has_value()) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), *c.number);
        }
        if (c.capacity.has_value()) {
            EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), *c.capacity);
        }
        if (c.flags.has_value()) {
            EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kProof | kIdentified), *c.flags);
        }
    }
}

// The seals of the new shield of kind 73 are cut at the capacity its
// definition gives; the bracelet of rule 9 gets durability 100.
TEST_F(SpecialSynthesisPlus2Test, ReadyMadeSealsStopAtTheCapacityAndTheBraceletGetsItsDurability) {
    Play();
    PlaceSealed(45, {57, 57, 57});
    DriverTick();
    // The test stops here if the kind is wrong, because the seals and capacity below have meaning
    // only for this shield.
    ASSERT_EQ(KindOf(), 73);
    const Seals set = {83, 82, 80, 69, 88};
    const std::size_t capacity = ItemValue(ItemRecord::kSealCapacity);
    // The expected list is the front part of the set: a capacity of 3 would leave 83, 82, 80, and
    // 5 or more leaves all five.
    EXPECT_EQ(HeldSeals(), Seals(set.begin(), set.begin() + std::min(capacity, set.size())));

    PlaceSealed(2, {10, 14, 51});
    DriverTick();
    ASSERT_EQ(KindOf(), 91);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 100);
}

TEST_F(SpecialSynthesisPlus2Test, ThreeFoursAndThreeFourteensTradeOnTwoTicks) {
    Play();
    // Both trades are possible from the start, but a tick carries out one. The first takes the
    // fours from slots 0, 2 and 4, puts 26 in slot 0 and closes up the fourteens; the second turns
    // those into 28.
    PlaceSealed(2, {4, 14, 4, 14, 4, 14});
    DriverTick();
    EXPECT_EQ(HeldSeals(), (Seals{26, 14, 14, 14})) << "seal 26 in the first emptied slot";
    DriverTick();
    EXPECT_EQ(HeldSeals(), (Seals{26, 28}));
    const game::ObjRecordBuffer traded = ReadRecord();
    // With 26 and 28 left no trade applies, so a third tick must leave the record as it is.
    DriverTick();
    EXPECT_EQ(ReadRecord(), traded);
}

}  // namespace
}  // namespace sim
