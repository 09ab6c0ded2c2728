// ErekiCooperation's special synthesis: its rows and rules as data, and what
// a synthesis monster makes of the items it holds in the per-object pass.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "ereki_monsters_fixture.h"
#include "game/records/ereki_box.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/tokushu_gousei.h"
#include "support/synthesis_monster.h"

namespace sim {
namespace {

using game::ItemRecord;
using Kinds = std::vector<std::uint16_t>;

// Hold gives the synthesis monster two items in order and Pass runs the per-object pass. The
// result appears at the address of the first item, which is changed in place, while the second is
// freed when it is used up. Kind and experience are therefore read from memory again after the
// pass.
class ErekiCooperationSynthesisTest : public SynthesisMonsterTest<ErekiCooperationTest> {
protected:
    void SetUp() override { Play(5); }
    std::uint16_t KindAt(game::GameAddress at) { return Mem().U16(at + ItemRecord::kKind.Offset()); }
    std::uint32_t ExperienceAt(game::GameAddress at) { return Mem().U32(at + ItemRecord::kExperience.Offset()); }
    // A box with gauge left, so the hack does not count it as dead.
    void GiveGauge(game::GameAddress box) { Mem().SetU16(box + ItemRecord::kGauge.Offset(), 10); }
};

TEST_F(ErekiCooperationSynthesisTest, RowsAndRulesAsData) {
    const game::TokushuGouseiRows& rows = Hack().TokushuGouseiRows();
    ASSERT_EQ(rows.size(), 3u);
    // The two arrays run in parallel: 108 and 628 give a weapon seal 39, and 97 gives seal 26. The
    // third slot and the second stay 0 when a row has one seal, and the empty shield seals are why
    // a shield takes nothing from these materials.
    const std::uint16_t materials[] = {108, 628, 97};
    const std::uint16_t weaponSeals[] = {39, 39, 26};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].flags, game::TokushuGouseiRow::kInMonsters);
        EXPECT_EQ(rows[k].material, materials[k]);
        EXPECT_EQ(rows[k].weaponSeals, (std::array<std::uint16_t, 3>{weaponSeals[k], 0, 0}));
        EXPECT_EQ(rows[k].shieldSeals, (std::array<std::uint16_t, 3>{}));
    }

    // The first condition's kinds, the second's, the action's values.
    struct RuleArgs {
        Kinds first, second, action;
    };
    // The first list belongs to the item held first, the second to the item after it; {86}, {628},
    // {108} is the bracelet followed by circuit 628. An empty list just means that the condition
    // gets no kinds as data, not that any item will do. Position matters in this table, and kinds
    // may repeat: 106 stands in two rules with different action values.
    const RuleArgs rules[] = {
        {{}, {86}, {15}}, {{}, {106}, {6}}, {{}, {108}, {22}}, {{}, {97}, {18}}, {{}, {172}, {10}},
        {{}, {166, 167, 353}, {21}}, {{}, {354, 352, 364, 356, 212}, {19}}, {{}, {373}, {9}}, {{}, {367}, {9}},
        {{}, {372}, {14}}, {{}, {381}, {13}}, {{}, {}, {}}, {{}, {111}, {}},
        {{}, {3}, {445, 485, 494, 540, 488}}, {{}, {6}, {517, 426, 464, 474, 523, 416}},
        {{}, {32}, {500, 510, 429, 416, 497, 459}}, {{}, {24}, {441, 491}}, {{}, {14}, {419, 477, 481, 513}},
        {{}, {13}, {420, 531, 553}}, {{}, {31}, {497, 523, 550}}, {{}, {7}, {435, 438, 455, 528, 459, 537}},
        {{}, {4}, {432, 468, 520, 528, 534, 559}}, {{}, {11}, {517, 426, 520, 510, 531}},
        {{}, {377}, {423, 543, 504, 507, 537}}, {{}, {176}, {527, 534, 438, 553, 455, 540, 435}},
        {{}, {170}, {454, 462, 463}}, {{}, {396}, {450, 471, 546}}, {{}, {567}, {414, 415, 448}},
        {{}, {106}, {2}}, {{}, {385}, {15}}, {{86}, {628}, {108}}, {{86}, {612}, {116}}, {{86}, {618}, {122}},
        {{86}, {615}, {114}}, {{86}, {620}, {113}}, {{86}, {621}, {115}}, {{86}, {622}, {117}},
        {{86}, {619}, {112}}, {{399}, {}, {}},
    };
    const game::TokushuGouseiEntries& entries = Hack().TokushuGouseiEntries();
    // The sizes must match before the loop, which indexes rules by the position in entries. The
    // condition count inside the loop guards conditions[1] in the same way.
    ASSERT_EQ(entries.size(), std::size(rules));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const game::TokushuGouseiEntry& entry = entries[k];
        EXPECT_EQ(entry.flags, game::TokushuGouseiEntry::kInMonsters);
        ASSERT_EQ(entry.ConditionCount(), 2u);
        EXPECT_TRUE(entry.action);
        // These rules work through their action alone, so a merge function on any of them is an
        // error.
        EXPECT_FALSE(entry.merge);
        EXPECT_EQ(entry.conditions[0].args.ToVector(), rules[k].first);
        EXPECT_EQ(entry.conditions[1].args.ToVector(), rules[k].second);
        EXPECT_EQ(entry.actionArgs.ToVector(), rules[k].action);
    }
}

TEST_F(ErekiCooperationSynthesisTest, HeldOrderDecidesWhatTheBraceletMakes) {
    // A box before the bracelet gets seal 15 (within its capacity).
    std::array<game::GameAddress, 2> items = Hold(445, 86);
    GiveGauge(items[0]);
    Pass();
    EXPECT_EQ(KindAt(items[0]), 445);
    EXPECT_EQ(StateAt(items[0]), (SealState{kCapacity, {kOwnSeal, 15}}));
    EXPECT_TRUE(Freed(items[1]));

    // At full capacity the bracelet is used up for nothing.
    items = Hold(445, 86);
    GiveGauge(items[0]);
    // The box's own seal already fills a capacity of 1, so seal 15 has no room. The second item is
    // still consumed.
    Mem().SetU16(items[0] + ItemRecord::kSealCapacity.Offset(), 1);
    Pass();
    EXPECT_EQ(StateAt(items[0]), (SealState{1, {kOwnSeal}}));
    EXPECT_TRUE(Freed(items[1]));

    // The bracelet before circuit 628 becomes 108.
    items = Hold(86, 628);
    Pass();
    EXPECT_EQ(KindAt(items[0]), 108);
    EXPECT_TRUE(Freed(items[1]));
}

TEST_F(ErekiCooperationSynthesisTest, RowsAndWeaponRules) {
    const SynthesisCase cases[] = {
        {kWeapon, 108, {kCapacity, {kOwnSeal, 39}}},
        {kWeapon, 628, {kCapacity, {kOwnSeal, 39}}},
        {kWeapon, 97, {kCapacity, {kOwnSeal, 26}}},
        {kShield, 108, Unchanged()},
    };
    ExpectSynthesis(cases);

    // A weapon with a 睡眠の杖 becomes kind 15, identified.
    const std::array<game::GameAddress, 2> items = Hold(5, 385);
    Pass();
    EXPECT_EQ(KindAt(items[0]), 15);
    // The flag is masked out because other bits of the byte may be set.
    EXPECT_NE(Mem().U8(items[0] + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified, 0);
    EXPECT_TRUE(Freed(items[1]));
}

TEST_F(ErekiCooperationSynthesisTest, ChangedBoxGetsBackBothEvolutionsExperience) {
    // 447 is the third box of the line 445, 446, 447: 445 evolves at 5, 446 at 90.
    const std::array<game::GameAddress, 2> items = Hold(447, 3);
    GiveGauge(items[0]);
    Mem().SetU32(items[0] + ItemRecord::kExperience.Offset(), 1000);
    // The roll 1 picks index 1, counted from 0, of the kinds 445, 485, 494, 540, 488 that the rule
    // for item 3 lists, hence 485.
    Pass({1});
    EXPECT_EQ(KindAt(items[0]), 485);
    // The 1000 it had is kept, and one amount is added for each step down the line: level 90 for
    // 447 back to 446, level 5 for 446 back to 445.
    EXPECT_EQ(ExperienceAt(items[0]), 1000 + game::ErekiExperienceOfLevel(90) + game::ErekiExperienceOfLevel(5));
    EXPECT_EQ(StateAt(items[0]), (SealState{kCapacity, {kOwnSeal}}));
    EXPECT_TRUE(Freed(items[1]));
}

TEST_F(ErekiCooperationSynthesisTest, BoxFedWithBlessedGitanGainsTenTimesItsAmount) {
    const std::array<game::GameAddress, 2> items = Hold(445, 566);
    GiveGauge(items[0]);
    Mem().SetU32(items[0] + ItemRecord::kExperience.Offset(), 50);
    // For gitan the number field holds the amount: 50 + 10 * 300 = 3050.
    Mem().SetU32(items[1] + ItemRecord::kNumber.Offset(), 300);
    Mem().SetU8(items[1] + ItemRecord::kFlags.Offset(), ItemRecord::kFlagBlessed);
    Pass();
    EXPECT_EQ(ExperienceAt(items[0]), 3050u);
    EXPECT_EQ(KindAt(items[0]), 445);
    EXPECT_TRUE(Freed(items[1]));
}

TEST_F(ErekiCooperationSynthesisTest, TwoWaterJarsAddUpToTen) {
    struct JarCase {
        std::int32_t free1;
        std::uint16_t water1;
        std::int32_t free2;
        std::uint16_t water2;
        std::int32_t free;
        std::uint16_t water;
    };
    // In these cases the water is the sum capped at 10, and the free room is what is left of the
    // combined size, also capped at 10. The first pair holds 6 + 5 = 11, so 10 stay and nothing is
    // free. In the second, 6 + 2 + 8 + 1 = 17 is cut to 10, and 3 of water leave 7. In the third
    // the combined size is just 3, so 3 and not 10 are free.
    const JarCase cases[] = {{4, 6, 5, 5, 0, 10}, {6, 2, 8, 1, 7, 3}, {0, 0, 3, 0, 3, 0}};
    for (const JarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.water1 << " and " << c.water2);
        const std::array<game::GameAddress, 2> jars = Hold(399, 399);
        Mem().SetU32(jars[0] + ItemRecord::kNumber.Offset(), static_cast<std::uint32_t>(c.free1));
        Mem().SetU16(jars[0] + ItemRecord::kDurability.Offset(), c.water1);
        Mem().SetU32(jars[1] + ItemRecord::kNumber.Offset(), static_cast<std::uint32_t>(c.free2));
        Mem().SetU16(jars[1] + ItemRecord::kDurability.Offset(), c.water2);
        Pass();
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(jars[0] + ItemRecord::kNumber.Offset())), c.free);
        EXPECT_EQ(Mem().U16(jars[0] + ItemRecord::kDurability.Offset()), c.water);
        EXPECT_TRUE(Freed(jars[1]));
    }
}

// The expected walk is rebuilt here from single steps down and compared with WalkDownFamilyLine.
// Both are plain functions of the kind, so no game has to be started.
TEST(ErekiCooperationFamilyLine, EveryBoxKindWalksDownToTheFirstBoxOfItsLine) {
    using Hack = hacks::VeyraHackErekiCooperation;
    // The bound also ends the loop should the steps ever run in a circle. The later check for
    // fewer than 5 steps then tells such a kind from one that reached its first box, so a line may
    // have 5 boxes at most.
    constexpr int kLongestLine = 5;
    for (std::uint16_t kind = 414; kind <= 564; ++kind) {
        SCOPED_TRACE(kind);
        int steps = 0;
        std::uint32_t given = 0;
        std::uint16_t current = kind;
        while (steps < kLongestLine) {
            const auto lower = static_cast<std::uint16_t>(game::ErekiBoxKindLevelDown(current));
            // The first box of a line is its own lower kind, which is the signal to stop.
            if (lower == current) break;
            ASSERT_EQ(game::ErekiBoxKindLevelUp(lower), current);
            current = lower;
            ++steps;
            // The level is that of the lower box, since current has already moved down: it is the
            // level at which that box evolved into the one just left.
            given += game::ErekiExperienceOfLevel(static_cast<std::uint16_t>(Hack::GetEvolveLevel(current)));
        }
        ASSERT_LT(steps, kLongestLine);
        // A starting experience other than 0 shows that the walk adds to what it is given and does
        // not replace it.
        const Hack::FamilyLineWalk walk = Hack::WalkDownFamilyLine(kind, 7);
        EXPECT_EQ(walk.steps, steps);
        EXPECT_EQ(walk.experience, 7 + given);
    }
    // The line 441-444 goes kind by kind: 444 walks down to 441 in three steps.
    EXPECT_EQ(Hack::WalkDownFamilyLine(444, 0).steps, 3);
}

}  // namespace
}  // namespace sim
