/*
 * Checks a set of synthesis rules in two ways. The first test looks at the rule table itself:
 * which pair of kinds each rule asks for, and which functions it stores as conditions and action.
 * The second places real pots and items in a simulated game and applies the table repeatedly until
 * no rule matches, comparing the item records after each application. The order of the rules
 * matters in both, because it decides which pair in a pot is combined first.
 */
#include "hacks/common/share_weapon_shield2020.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/tokushu_gousei.h"
#include "support/attached_game.h"

namespace {

using MonsterPlus2020SynthesisTest = sim::AttachedGameTest;

using ConditionFunction = bool (*)(game::ConstObjView, const game::SynthesisArgs&);
using ActionFunction = void (*)(game::ObjView, const game::SynthesisArgs&);

TEST(MonsterPlus2020Rules, FortySevenBraceletPairsThenThirteenListedPairs) {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> expected;
    // Kinds 81 to 127 make 47 rules that pair a kind with itself. With the 13 listed pairs this
    // gives the 60 asserted below.
    for (std::uint16_t k = 81; k <= 127; ++k) expected.emplace_back(k, k);
    for (const auto& pair : std::vector<std::pair<std::uint16_t, std::uint16_t>>{
             {83, 205}, {84, 11}, {86, 202}, {90, 158}, {91, 164}, {93, 191}, {95, 222},
             {96, 172}, {100, 161}, {101, 324}, {104, 212}, {107, 171}, {108, 355}}) {
        expected.push_back(pair);
    }
    // One empty entry is already in the table, so rules that cleared or overwrote it would fail
    // the size check. The first new rule is therefore at index 1.
    game::TokushuGouseiEntries table(1);  // appended after what is there
    hacks::MonsterPlus2020SynthesisRules(table);
    ASSERT_EQ(table.size(), 1 + expected.size());
    ASSERT_EQ(expected.size(), 60u);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        const game::TokushuGouseiEntry& entry = table[1 + k];
        EXPECT_EQ(entry.flags, 0x3u);
        ASSERT_EQ(entry.ConditionCount(), 2u);
        EXPECT_EQ(entry.conditions[0].args, game::SynthesisArgs{expected[k].first});
        EXPECT_EQ(entry.conditions[1].args, game::SynthesisArgs{expected[k].second});
        for (std::size_t c = 0; c < 2; ++c) {
            // target returns null unless the stored callable has exactly this function pointer
            // type. A rule that wrapped the same function in a lambda would fail here, even if it
            // behaved the same.
            const ConditionFunction* test = entry.conditions[c].test.target<ConditionFunction>();
            ASSERT_NE(test, nullptr);
            EXPECT_EQ(*test, &game::ItemKindInList);
        }
        const ActionFunction* action = entry.action.target<ActionFunction>();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(*action, &game::AddSealSlot);
        EXPECT_TRUE(entry.actionArgs.empty());
        EXPECT_FALSE(entry.merge);
    }
}

// Pots in the game with the rules, applied until none applies: on each
// application the kept bracelet gains the corrosion flag, the item
// after it is freed, and the other items stay as they were.
TEST_F(MonsterPlus2020SynthesisTest, MonsterPlus2020RulesInAPot) {
    struct Step {
        std::size_t kept;
        std::size_t freed;
    };
    struct Case {
        std::vector<std::uint16_t> kinds;
        std::vector<Step> steps;
    };
    // In the first case 205 stays, as its partner would be 83. In the second, the 158 in front of
    // 90 is not used, only the one behind it. In the fourth, 91 stands between 90 and 158, so no
    // pair is adjacent and nothing happens.
    const Case cases[] = {
        {{81, 81, 205}, {{0, 1}}},
        {{158, 90, 158}, {{1, 2}}},
        {{90, 158, 95, 95}, {{2, 3}, {0, 1}}},  // pairs of equal bracelets first
        {{90, 91, 158}, {}},
        {{81}, {}},
    };
    game::TheGameSnapshot().floorTurns = 3;
    game::TokushuGouseiEntries table;
    hacks::MonsterPlus2020SynthesisRules(table);
    // Keeps counting across all cases, so each pot and item gets a record of its own and no case
    // sees the remains of another.
    std::uint32_t index = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.kinds));
        auto pot = game.Item(index++).Kind(game::ItemKind::kSynthesisPot).Number(1);
        std::vector<game::GameAddress> items;
        for (std::size_t k = 0; k < c.kinds.size(); ++k) {
            items.push_back(game.Item(index++).Kind(c.kinds[k]).Address());
            // The pot refers to its items by game address, one per slot, so the slot order is the
            // order of the kinds in the case.
            pot.Set(game::ItemRecord::kPotContents[k], items.back().Value());
        }
        pot.Set(game::ItemRecord::kPotCount, static_cast<std::int64_t>(items.size()));
        std::vector<game::ObjRecordBuffer> before(items.size());
        for (std::size_t k = 0; k < items.size(); ++k) game::ReadObjRecord(items[k], before[k]);

        game::ObjRecordBuffer buffer{};
        for (const Step& step : c.steps) {
            // Read again before each application, because the previous one changed the pot and an
            // old buffer would still list the freed item.
            game::ReadObjRecord(pot.Address(), buffer);
            ASSERT_TRUE(game::ApplyTokushuGouseiEntries(game::ObjView(buffer), pot.Address(), table));
            game::ObjRecordBuffer kept{};
            game::ReadObjRecord(items[step.kept], kept);
            // The flag is added to whatever the byte held before, so other flags in it must
            // survive.
            EXPECT_EQ(kept[97], before[step.kept][97] | game::ItemRecord::kFlagCorrosionProof);
            EXPECT_EQ(game.Mem().U16(items[step.freed]), 0xFFFF);
            // The kept item becomes the new baseline. The final comparison then reports only
            // changes made to it after this step.
            before[step.kept] = kept;
        }
        game::ReadObjRecord(pot.Address(), buffer);
        EXPECT_FALSE(game::ApplyTokushuGouseiEntries(game::ObjView(buffer), pot.Address(), table));
        // Each application takes one item out of the pot: four items and two steps leave a count
        // of 2.
        EXPECT_EQ(game.Mem().U16(pot.Address() + 470), c.kinds.size() - c.steps.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            // Freed records are left out, since their contents no longer have to match. Every
            // other item is compared over its whole record.
            const bool freed = std::any_of(c.steps.begin(), c.steps.end(), [&](const Step& s) { return s.freed == k; });
            if (freed) continue;
            game::ObjRecordBuffer now{};
            game::ReadObjRecord(items[k], now);
            EXPECT_EQ(now, before[k]) << "item " << k;
        }
    }
}

}  // namespace
