// SelectingBracelets' special synthesis: the 100 rules as data, and what a
// synthesis monster makes of the items it holds in the per-object pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table_copy.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/escape/selecting_bracelets.h"
#include "selecting_bracelets_fixture.h"
#include "support/synthesis_monster.h"

namespace sim {
namespace {

using game::ItemRecord;
using Bracelets = hacks::VeyraHackSelectingBracelets;
using Kinds = std::vector<std::uint16_t>;
using Condition = bool (*)(game::ConstObjView, const game::SynthesisArgs&);
using Action = void (*)(game::ObjView, const game::SynthesisArgs&);

// One condition of a rule as the test expects it: the exact function and the exact argument list
// handed to it. Both are compared by value with the hack's entry, so another predicate that
// accepts the same items would still fail.
struct ExpectedTest {
    Condition function;
    Kinds kinds;
};
// A plain action, or (null) the hack's own staff change; its one value.
struct ExpectedAction {
    // Null stands for a callable that is not stored as a plain Action pointer. The test then knows
    // only that some action is set and which value it gets; the staff cases further down check its
    // effect.
    Action function;
    std::uint16_t value;
};
// The tests are in item order: tests[0] is for the item that is changed, the later ones for the
// items after it that are used up.
struct ExpectedRule {
    std::vector<ExpectedTest> tests;
    ExpectedAction action;
};

// This and the five constants below take their whole meaning from the predicate, so their argument
// list is empty, and the hack's entry must carry an empty list too.
const ExpectedTest B{Bracelets::IsBaseBraceletItem, {}};
const ExpectedTest Trap{game::IsItemKind570To605, {}};
const ExpectedTest Grass{game::IsGrassItem, {}};
const ExpectedTest Scroll{game::IsScrollItem, {}};
const ExpectedTest Book{game::IsHigiBookItem, {}};
const ExpectedTest StaffItem{game::IsStaffItem, {}};
// The inner braces build a list with one element: K(569) holds the single kind 569, not 569
// elements.
ExpectedTest K(std::uint16_t kind) { return {game::ItemKindInList, {kind}}; }
ExpectedAction To(std::uint16_t kind) { return {game::SetKindAndValue, kind}; }
// The null function marks the staff rules 93 to 99, whose action also sets charges from a draw and
// so cannot be the plain SetKindAndValue.
ExpectedAction Staff(std::uint16_t kind) { return {nullptr, kind}; }
ExpectedAction Add(std::uint16_t charges) { return {game::AddToItemValue, charges}; }

// A test lays out items with HoldKinds, runs Pass once, and reads the result back from game memory
// with KindsAfter. The addresses returned by HoldKinds tie the steps together: slot k of the
// monster's list is expected to point at items[k] until that item is used up.
class SelectingBraceletsSynthesisTest : public SynthesisMonsterTest<SelectingBraceletsTest> {
protected:
    void SetUp() override { Play(5); }

    // The synthesis monster holding items of these kinds, in this order.
    std::vector<game::GameAddress> HoldKinds(std::initializer_list<std::uint16_t> kinds) {
        std::vector<game::GameAddress> items;
        // Numbering starts again at kFirstItem on each call, so a second HoldKinds in one test
        // reuses the record numbers of the first. Read whatever is needed from the first set
        // before calling it again.
        std::uint32_t index = kFirstItem;
        for (const std::uint16_t kind : kinds) items.push_back(Put(index++, kind));
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        return items;
    }
    // The monster's record, then the items'.
    std::vector<std::vector<std::uint8_t>> RecordsOf(const std::vector<game::GameAddress>& items) {
        // These are copies of the bytes, so the result stays as a snapshot while later passes
        // change the records. The monster's record includes its held list, which stores addresses;
        // two snapshots can therefore only match if both runs used the same item records.
        std::vector<std::vector<std::uint8_t>> records{Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize)};
        for (const game::GameAddress at : items) records.push_back(Mem().Bytes(at, game::ObjLayout::kSize));
        return records;
    }
    std::uint16_t KindAt(game::GameAddress at) { return Mem().U16(at + ItemRecord::kKind.Offset()); }
    std::int32_t NumberAt(game::GameAddress at) {
        // The number is read as an unsigned word and cast, so a negative count would show up as
        // negative rather than as a huge value.
        return static_cast<std::int32_t>(Mem().U32(at + ItemRecord::kNumber.Offset()));
    }
    game::GameAddress HeldSlot(std::size_t slot) {
        return game::GameAddress{Mem().U32(game.Record(kRecord) + game::CharaRecord::kHeldItems[slot].Offset())};
    }
    // Each held item's kind after the pass, 0 for one used up; the monster's
    // list keeps the others in their slots.
    Kinds KindsAfter(const std::vector<game::GameAddress>& items) {
        Kinds kinds;
        for (std::size_t k = 0; k < items.size(); ++k) {
            // Freed is asked first because the kind is only worth reading while the record is in
            // use. For held 84, 111, 192 the result is 89, 0, 0.
            const bool used = Freed(items[k]);
            // A used item's slot must hold the default address, and a surviving item must not move
            // up to fill a gap. EXPECT lets the loop go on, so one run reports all the wrong
            // slots.
            EXPECT_EQ(HeldSlot(k), used ? game::GameAddress{} : items[k]) << "slot " << k;
            kinds.push_back(used ? 0 : KindAt(items[k]));
        }
        return kinds;
    }
};

TEST_F(SelectingBraceletsSynthesisTest, TheHundredRulesInOrder) {
    // The order is part of what is checked, since the first rule that holds wins. Held 84, 111,
    // 590 must become 102 by rule 87, although rule 2 comes earlier and also pairs a base bracelet
    // with a trap item: the 111 between them keeps rule 2 from holding, so a rule's tests apply to
    // neighbouring items.
    const ExpectedRule rules[] = {
        /*   1 */ {{B, K(569)}, To(108)},
        /*   2 */ {{B, Trap}, To(81)},
        /*   3 */ {{B, K(323)}, To(104)},
        /*   4 */ {{B, K(215)}, To(111)},
        /*   5 */ {{B, K(325)}, To(112)},
        /*   6 */ {{B, K(163)}, To(120)},
        /*   7 */ {{K(82), K(82)}, To(122)},
        /*   8 */ {{K(87), K(87)}, To(122)},
        /*   9 */ {{K(88), K(88)}, To(122)},
        /*  10 */ {{K(89), K(89)}, To(122)},
        /*  11 */ {{K(91), K(91)}, To(122)},
        /*  12 */ {{K(94), K(94)}, To(122)},
        /*  13 */ {{K(97), K(97)}, To(122)},
        /*  14 */ {{K(98), K(98)}, To(122)},
        /*  15 */ {{K(99), K(99)}, To(122)},
        /*  16 */ {{K(100), K(100)}, To(122)},
        /*  17 */ {{K(102), K(102)}, To(122)},
        /*  18 */ {{K(103), K(103)}, To(122)},
        /*  19 */ {{K(105), K(105)}, To(122)},
        /*  20 */ {{K(106), K(106)}, To(122)},
        /*  21 */ {{K(108), K(108)}, To(122)},
        /*  22 */ {{K(109), K(109)}, To(122)},
        /*  23 */ {{K(110), K(110)}, To(122)},
        /*  24 */ {{K(81), K(81)}, To(122)},
        /*  25 */ {{K(83), K(83)}, To(122)},
        /*  26 */ {{K(84), K(84)}, To(122)},
        /*  27 */ {{K(86), K(86)}, To(122)},
        /*  28 */ {{K(90), K(90)}, To(122)},
        /*  29 */ {{K(92), K(92)}, To(122)},
        /*  30 */ {{K(95), K(95)}, To(122)},
        /*  31 */ {{K(101), K(101)}, To(122)},
        /*  32 */ {{K(104), K(104)}, To(122)},
        /*  33 */ {{K(107), K(107)}, To(122)},
        /*  34 */ {{K(112), K(112)}, To(122)},
        /*  35 */ {{K(113), K(113)}, To(122)},
        /*  36 */ {{K(114), K(114)}, To(122)},
        /*  37 */ {{K(115), K(115)}, To(122)},
        /*  38 */ {{K(118), K(118)}, To(122)},
        /*  39 */ {{K(119), K(119)}, To(122)},
        /*  40 */ {{K(120), K(120)}, To(122)},
        /*  41 */ {{K(121), K(121)}, To(122)},
        /*  42 */ {{K(122), K(122)}, To(122)},
        /*  43 */ {{K(123), K(123)}, To(122)},
        /*  44 */ {{K(125), K(125)}, To(122)},
        /*  45 */ {{K(126), K(126)}, To(122)},
        /*  46 */ {{B, K(149), K(149)}, To(91)},
        /*  47 */ {{B, K(164), K(164)}, To(98)},
        /*  48 */ {{B, K(161), K(161)}, To(100)},
        /*  49 */ {{B, K(329), K(329)}, To(119)},
        /*  50 */ {{B, K(380), K(380)}, To(90)},
        /*  51 */ {{B, K(148), K(148)}, To(92)},
        /*  52 */ {{B, K(328), K(328)}, To(95)},
        /*  53 */ {{B, K(324), K(324)}, To(101)},
        /*  54 */ {{B, K(180), K(180)}, To(107)},
        /*  55 */ {{B, K(313), K(313)}, To(113)},
        /*  56 */ {{B, K(367), K(367)}, To(113)},
        /*  57 */ {{B, K(392), K(392)}, To(113)},
        /*  58 */ {{B, K(111), K(192)}, To(89)},
        /*  59 */ {{B, K(111), K(149)}, To(91)},
        /*  60 */ {{B, K(111), K(164)}, To(98)},
        /*  61 */ {{B, K(111), K(151)}, To(99)},
        /*  62 */ {{B, K(111), K(175)}, To(99)},
        /*  63 */ {{B, K(111), K(196)}, To(99)},
        /*  64 */ {{B, K(111), K(161)}, To(100)},
        /*  65 */ {{B, K(111), K(307)}, To(103)},
        /*  66 */ {{B, K(111), K(176)}, To(105)},
        /*  67 */ {{B, K(111), K(159)}, To(106)},
        /*  68 */ {{B, K(111), K(278)}, To(110)},
        /*  69 */ {{B, K(111), K(329)}, To(119)},
        /*  70 */ {{B, K(111), K(380)}, To(90)},
        /*  71 */ {{B, K(111), K(148)}, To(92)},
        /*  72 */ {{B, K(111), K(328)}, To(95)},
        /*  73 */ {{B, K(111), K(324)}, To(101)},
        /*  74 */ {{B, K(111), K(180)}, To(107)},
        /*  75 */ {{B, K(111), K(313)}, To(113)},
        /*  76 */ {{B, K(111), K(367)}, To(113)},
        /*  77 */ {{B, K(111), K(392)}, To(113)},
        /*  78 */ {{B, K(111), K(200)}, To(114)},
        /*  79 */ {{B, K(111), K(333)}, To(114)},
        /*  80 */ {{B, K(111), K(399)}, To(115)},
        /*  81 */ {{B, K(111), K(376)}, To(118)},
        /*  82 */ {{B, K(111), K(177)}, To(121)},
        /*  83 */ {{B, K(111), K(40)}, To(123)},
        /*  84 */ {{B, K(111), K(362)}, To(125)},
        /*  85 */ {{B, K(111), K(165)}, To(125)},
        /*  86 */ {{B, K(111), K(306)}, To(126)},
        /*  87 */ {{B, K(111), Trap}, To(102)},
        /*  88 */ {{K(127), Scroll}, To(119)},
        /*  89 */ {{K(127), Book}, To(119)},
        /*  90 */ {{Grass, K(569)}, To(163)},
        /*  91 */ {{Grass, K(111), K(40)}, To(162)},
        /*  92 */ {{Scroll, K(569)}, To(213)},
        /*  93 */ {{K(380), K(389)}, Staff(381)},
        /*  94 */ {{K(380), K(173)}, Staff(382)},
        /*  95 */ {{K(380), K(174)}, Staff(383)},
        /*  96 */ {{K(380), K(175)}, Staff(384)},
        /*  97 */ {{K(380), K(169)}, Staff(385)},
        /*  98 */ {{K(380), K(200)}, Staff(386)},
        /*  99 */ {{StaffItem, K(569)}, Staff(381)},
        /* 100 */ {{StaffItem, K(380)}, Add(3)},

    };
    const game::TokushuGouseiEntries& entries = Hack().TokushuGouseiEntries();
    // Fatal on a mismatch, because the loop below indexes both tables with the same k.
    ASSERT_EQ(entries.size(), std::size(rules));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "rule " << k + 1);
        const game::TokushuGouseiEntry& entry = entries[k];
        // The flags must equal this one value, with no other bit set. It is what keeps the rules
        // out of synthesis pots, which a later test tries out.
        EXPECT_EQ(entry.flags, game::TokushuGouseiEntry::kInMonsters);
        EXPECT_FALSE(entry.merge);
        ASSERT_EQ(entry.ConditionCount(), rules[k].tests.size());
        for (std::size_t c = 0; c < rules[k].tests.size(); ++c) {
            // target gives a pointer to the stored function pointer, or null when the callable
            // holds another type, such as a lambda. The assertion on the next line therefore has
            // to come before the dereference.
            const Condition* function = entry.conditions[c].test.target<Condition>();
            ASSERT_NE(function, nullptr) << "condition " << c;
            EXPECT_EQ(*function, rules[k].tests[c].function) << "condition " << c;
            EXPECT_EQ(entry.conditions[c].args.ToVector(), rules[k].tests[c].kinds) << "condition " << c;
        }
        // An empty action would also give a null target below and would then pass as one of the
        // staff rules 93 to 99. Checking for a callable first tells the two apart.
        ASSERT_TRUE(entry.action);
        const Action* action = entry.action.target<Action>();
        EXPECT_EQ(action == nullptr ? nullptr : *action, rules[k].action.function);
        // The braces make a list of one value, so the action must have exactly one argument.
        EXPECT_EQ(entry.actionArgs.ToVector(), Kinds{rules[k].action.value});
    }
}

TEST_F(SelectingBraceletsSynthesisTest, BaseBraceletIsEveryBraceletButTheMarkAndTheScorched) {
    game::ObjRecordBuffer buffer{};
    const game::ObjView item(buffer);
    Kinds bases;
    // The range runs past both ends of the expected kinds, 80 and 127, so a predicate that is too
    // wide at either edge is caught as well.
    for (std::uint16_t kind = 70; kind < 140; ++kind) {
        item.Set(ItemRecord::kKind, kind);
        if (Bracelets::IsBaseBraceletItem(item, {})) bases.push_back(kind);
    }
    Kinds expected;
    for (std::uint16_t kind = 80; kind <= 127; ++kind) {
        // Leaving out 111 and 127 matters to the rules: 111 serves as the middle ingredient of
        // rules 58 to 87, and 127 has its own rules 88 and 89. That leaves 46 of the 48 kinds.
        if (kind != 111 && kind != 127) expected.push_back(kind);
    }
    EXPECT_EQ(bases, expected);
}

TEST_F(SelectingBraceletsSynthesisTest, BraceletAndNdoubaMakeTheBracelet108) {
    const std::vector<game::GameAddress> items = HoldKinds({84, 569});
    Pass();
    EXPECT_EQ(KindsAfter(items), (Kinds{108, 0}));
    EXPECT_NE(Mem().U8(items[0] + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified, 0);
    // Taken before the second HoldKinds, which writes to the same records.
    const std::vector<std::vector<std::uint8_t>> made = RecordsOf(items);

    // The same as the first rule carried out on the two directly, then a pass.
    const std::vector<game::GameAddress> again = HoldKinds({84, 569});
    // The empty list scripts no draws; rule 1 sets a fixed kind and value.
    RunDrawing({}, [&] {
        game::ObjRecordBuffer monster{};
        // A failed assertion here returns from the lambda only, and the test body goes on after
        // RunDrawing.
        ASSERT_TRUE(game::ReadTableRecord(game.Record(kRecord), monster));
        // The rule works on a local copy of the monster's record plus the address of the real one.
        // The 0 is the slot of the first item and again.size() is 2, the number of items rule 1
        // takes.
        game::CarryOutTokushuGousei(game::ObjView(monster), game.Record(kRecord), game::SynthesisList::kHeldItems, 0,
                                    again.size(), Hack().TokushuGouseiEntries().front());
    });
    // This pass puts the second set through the same processing as the first. It cannot combine
    // anything more: only the 108 is left, and the shortest rules need two items.
    Pass();
    EXPECT_EQ(RecordsOf(again), made);
}

TEST_F(SelectingBraceletsSynthesisTest, NdoubaBeforeTheBraceletOrInAPotDoesNothing) {
    // Tests are matched in held order. Rule 1 wants the bracelet first, and no rule begins with
    // kind 569, so both items stay.
    const std::vector<game::GameAddress> reversed = HoldKinds({569, 84});
    Pass();
    EXPECT_EQ(KindsAfter(reversed), (Kinds{569, 84}));

    constexpr std::uint32_t kPot = 320;
    // These record numbers lie clear of the two items the monster still holds, so both
    // arrangements exist during the second pass.
    const std::vector<game::GameAddress> contents{Put(kFirstItem + 5, 84), Put(kFirstItem + 6, 569)};
    ClearRecord(kPot);
    game.Item(kPot).Kind(game::ItemKind::kSynthesisPot).Number(3).At(5, 6).Contents({contents[0], contents[1]})
        .Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot);
    Pass();
    // A count still at 2, with the first kind unchanged and the second record in use, shows that
    // nothing was combined, though 84 followed by 569 is the very order that works in the monster.
    EXPECT_EQ(Mem().U16(game.Record(kPot) + ItemRecord::kPotCount.Offset()), 2);
    EXPECT_EQ(KindAt(contents[0]), 84);
    EXPECT_FALSE(Freed(contents[1]));
}

TEST_F(SelectingBraceletsSynthesisTest, HeldItemsCombinedByTheFirstRuleThatHolds) {
    // Held kinds, scripted draws, each item's kind after one pass (0: used up).
    struct Case {
        // The array behind each list lives as long as `cases`. The loop must keep using
        // references, since a Case copied out and kept longer would point at a dead array.
        std::initializer_list<std::uint16_t> held;
        std::vector<int> draws;
        Kinds after;
    };
    // Pairs worth tracing: 84 with 215 follows rule 4 and gives 111, while 127 with 215 gives 119
    // by rule 88, because 127 is no base bracelet and 215 counts as a scroll. Held 111, 111
    // matches nothing, as there is no doubling rule for 111. In the last case the match starts at
    // slot 1, so the 2 in front is left alone.
    const Case cases[] = {
        {{82, 82}, {}, {122, 0}},
        {{111, 111}, {}, {111, 111}},
        {{127, 127}, {}, {127, 127}},
        {{111, 569}, {}, {111, 569}},
        {{84, 111, 192}, {}, {89, 0, 0}},
        {{84, 149, 149}, {}, {91, 0, 0}},
        {{84, 111, 149}, {}, {91, 0, 0}},
        {{84, 215}, {}, {111, 0}},
        {{127, 215}, {}, {119, 0}},
        {{127, 278}, {}, {119, 0}},
        {{84, 111, 590}, {}, {102, 0, 0}},
        {{84, 590}, {}, {81, 0}},
        {{160, 111, 40}, {}, {162, 0, 0}},
        {{160, 569}, {}, {163, 0}},
        {{191, 569}, {}, {213, 0}},
        {{2, 84, 569}, {}, {2, 108, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(Kinds(c.held)));
        const std::vector<game::GameAddress> items = HoldKinds(c.held);
        Pass(c.draws);
        EXPECT_EQ(KindsAfter(items), c.after);
    }
}

TEST_F(SelectingBraceletsSynthesisTest, MagicStaffMakesStaffsWithTheirCharges) {
    // Held kinds, the draw of the new staff's charges, its kind and charges.
    struct Case {
        std::initializer_list<std::uint16_t> held;
        int draw;
        std::uint16_t kind;
        std::int32_t charges;
    };
    // The first two cases differ only in the draw: 0 gives 3 charges and 1 gives 4, so the draw is
    // added to a minimum that depends on the new kind. The last case reaches 381 through rule 99
    // instead, with 360 as the staff and 569 as the ingredient.
    const Case cases[] = {
        {{380, 389}, 0, 381, 3}, {{380, 389}, 1, 381, 4}, {{380, 173}, 0, 382, 12}, {{380, 174}, 0, 383, 12},
        {{380, 175}, 0, 384, 12}, {{380, 169}, 0, 385, 6}, {{380, 200}, 0, 386, 2}, {{360, 569}, 1, 381, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(Kinds(c.held)));
        const std::vector<game::GameAddress> items = HoldKinds(c.held);
        Pass({c.draw});
        EXPECT_EQ(KindsAfter(items), (Kinds{c.kind, 0}));
        EXPECT_EQ(NumberAt(items[0]), c.charges);
    }
}

TEST_F(SelectingBraceletsSynthesisTest, MagicStaffAddsThreeChargesToAStaff) {
    // 380 is itself a staff, so two of them also meet rule 100; rules 93 to 98 begin with 380 too
    // but want a different second kind.
    for (const std::uint16_t first : {380, 360}) {
        SCOPED_TRACE(first);
        const std::vector<game::GameAddress> items = HoldKinds({first, 380});
        // Set after HoldKinds, which writes the records anew. A known start of 2 makes the sum
        // exact: 2 + 3 = 5, with the first item's kind unchanged.
        Mem().SetU32(items[0] + ItemRecord::kNumber.Offset(), 2);
        Pass();
        EXPECT_EQ(KindsAfter(items), (Kinds{first, 0}));
        EXPECT_EQ(NumberAt(items[0]), 5);
    }
}

}  // namespace
}  // namespace sim
