// BubbleBurst's item hook: the carried items rewritten at a floor start, the
// blessings and curses of new items, and on every new turn the texts, the
// prices and strengths by state and column, and the kinds and flags.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bubble_objects_fixture.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "hack/hack_context.h"

namespace sim {
namespace {

using game::ItemRecord;
using Bubble = hacks::VeyraHackBubbleBurst;

// Checks how BubbleBurst rewrites items, in table form. Each case sets the economy, places an item
// with telltale values, drives one of three paths and reads the record back from game memory. The
// paths are a floor start pass for carried items, a plain pass for items not yet known, and a new
// turn for known ones. Expected prices and strengths come from the pristine definitions, so values
// left in a record never count as a basis. The economy has to be set before the pass, and the ring
// option lives in a global context that outlasts a test.
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kProof = ItemRecord::kFlagCorrosionProof;
// Marks a case whose number is not checked; it cannot clash with a real expectation, since no case
// expects a negative number.
constexpr std::int32_t kAnyNumber = -1;
// A staff's number lives at +406 too.
constexpr std::uint16_t kAnyAux = 0xFFFF;

// The base is a concrete class here, not one that depends on a template parameter, so inherited
// helpers can be called without this->.
class BubbleItemsTest : public BubbleObjectsTest<Bubble> {
protected:
    // The option sits in the global hack context and one test turns it on; left on, it would
    // change what later tests see of bracelets.
    void TearDown() override { hack::TheHackContext().OptionRing = false; }

    // The short readers fix the type each field is compared in and default to the first test
    // record.
    std::uint8_t Flags(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kFlags, index); }
    std::uint16_t Kind(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kKind, index); }
    std::int32_t Number(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kNumber, index); }
};

// Expected prices: (definition x mul) / div + add; strengths (definition x mul) / div.
struct PriceExpect {
    // The defaults form the identity: multiply by 1, divide by 1, add nothing, which leaves the
    // price of the definition.
    std::int64_t mul = 1, div = 1, addBuy = 0, addSell = 0;
};
constexpr PriceExpect kDefinition{};
// A factor of 0 with no addend gives a price of 0 whatever the definition says.
constexpr PriceExpect kNone{0, 1, 0, 0};
constexpr PriceExpect Add(std::int64_t buy, std::int64_t sell) { return {1, 1, buy, sell}; }
// The division is on integers and drops the remainder, so a definition price of 7 divided by 2 is
// expected as 3.
constexpr PriceExpect Div(std::int64_t k) { return {1, k, 0, 0}; }
constexpr PriceExpect Mul(std::int64_t k) { return {k, 1, 0, 0}; }

// Arms, sundries and food get the same state in each row, so one turn over seven records covers
// all seven kinds.
TEST_F(BubbleItemsTest, PricesAndStrengthsFollowEachStateByColumn) {
    // Arms, rice balls, grass, bracelets, scrolls, staffs, pots.
    constexpr std::array<std::uint16_t, 7> kKinds{2, 150, 170, 81, 191, 352, 388};
    // The strength applies to the weapon alone; an empty price means that the kind is not compared
    // in that state.
    struct Row {
        std::int32_t state;
        PriceExpect strength;
        std::array<std::optional<PriceExpect>, 7> prices;
    };
    // Read a row as state, strength factor, then prices in the order of kKinds. At state 0 a
    // weapon with a definition price of 1000 would cost 31000 and its strength would be five times
    // the definition's; at state 5 the price would be 250 and the strength half.
    const Row rows[] = {
        {0, Mul(5), {Add(30000, 15000), Add(10000, 5000), Add(5000, 2500), Add(20000, 10000), Add(10000, 5000),
                     Add(10000, 5000), Add(10000, 5000)}},
        {1, Mul(2), {Add(10000, 5000), Mul(3), Add(3000, 1500), Add(10000, 5000), Add(5000, 2500), Add(5000, 2500),
                     Add(5000, 2500)}},
        {2, kDefinition, {Add(3000, 1500), Mul(2), kDefinition, Add(3000, 1500), Add(1000, 500), Add(1500, 750),
                          Add(3000, 1500)}},
        {3, kDefinition, {kDefinition, kDefinition, kDefinition, kDefinition, kDefinition, kDefinition, kDefinition}},
        {4, kDefinition, {Div(2), Div(2), Div(2), Div(2), Div(2), Div(2), Div(2)}},
        {5, Div(2), {Div(4), kNone, kNone, Div(4), Div(4), Div(4), Div(4)}},
        // Rice balls become gitan at food Burst.
        {6, kNone, {kNone, std::nullopt, kNone, kNone, kNone, kNone, kNone}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << row.state);
        Economy({row.state, row.state, row.state, 3, 3});
        for (std::uint32_t k = 0; k < kKinds.size(); ++k) {
            // Price 1 and strength 99 are decoys. A hook that scaled the record's own values would
            // give 495 for the weapon at state 0 instead of five times the definition.
            PlaceKnownItem(kKinds[k], 5, kRecord + k)
                .Set(ItemRecord::kBuyPrice, 1)
                .Set(ItemRecord::kSellPrice, 1)
                .Set(ItemRecord::kBaseStrength, 99)
                .Set(ItemRecord::kDurability, 40);
        }
        NextTurn();
        for (std::uint32_t k = 0; k < kKinds.size(); ++k) {
            // Skips the rice ball at Burst, which is no longer a rice ball by then and has no
            // price of its own kind to compare.
            if (!row.prices[k]) continue;
            SCOPED_TRACE(testing::Message() << "kind " << kKinds[k]);
            // Read from the pristine source, so the expectation does not depend on what the hack
            // has done to the running game.
            const game::ItemDefinition definition = Pristine(kKinds[k]);
            // With a definition price of 0 the rows that multiply or divide would hold for any
            // factor.
            ASSERT_GT(definition.buyPrice, 0);
            const PriceExpect& e = *row.prices[k];
            // Evaluated from left to right: multiply, divide with truncation, then add, so the
            // surcharge itself is never scaled.
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice, kRecord + k), definition.buyPrice * e.mul / e.div + e.addBuy);
            EXPECT_EQ(ItemValue(ItemRecord::kSellPrice, kRecord + k),
                      definition.sellPrice * e.mul / e.div + e.addSell);
        }
        const game::ItemDefinition weapon = Pristine(kKinds[0]);
        ASSERT_GT(weapon.baseStrength, 0);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, kRecord),
                  weapon.baseStrength * row.strength.mul / row.strength.div);
    }
}

// Kind 64 counts as strength 7; the five custom scrolls keep their own
// prices whatever the state, the scroll between them does not.
TEST_F(BubbleItemsTest, BubbleShieldAndCustomScrollsAtBubble) {
    // The ordinary scroll 231 stands last on purpose: the loops over the custom ones stop one
    // short of the end.
    constexpr std::uint16_t kScrolls[] = {227, 228, 229, 230, 232, 231};
    std::vector<std::uint32_t> stable;
    // Stable has to run first, because it fills the prices that the Bubble round is compared with.
    for (const std::int32_t state : {3, 0}) {
        Economy({state, state, 3, 3, 3});
        // The strength is preset to 1, so a result scaled from the record would be 5 and not 35.
        PlaceKnownItem(64, 0, kRecord).Set(ItemRecord::kBaseStrength, 1);
        for (std::uint32_t k = 0; k < std::size(kScrolls); ++k) {
            PlaceKnownItem(kScrolls[k], 0, kRecord + 1 + k)
                .Set(ItemRecord::kBuyPrice, 1)
                .Set(ItemRecord::kSellPrice, 1);
        }
        NextTurn();
        if (state == 3) {
            for (std::uint32_t k = 0; k < std::size(kScrolls); ++k) {
                stable.push_back(ItemValue(ItemRecord::kBuyPrice, kRecord + 1 + k));
            }
            continue;
        }
        // 35 is the strength 7 that kind 64 counts as, times the factor 5 of arms at Bubble.
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, kRecord), 35);
        for (std::uint32_t k = 0; k + 1 < std::size(kScrolls); ++k) {
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice, kRecord + 1 + k), stable[k]) << kScrolls[k];
        }
        // Record kRecord + 6 is index 5 of the list, the ordinary scroll, and takes the 10000 that
        // scrolls gain at Bubble.
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice, kRecord + 6), Pristine(231).buyPrice + 10000u);
    }
    // The hook itself leaves them to the custom items.
    SetTurns(++turn_);
    for (std::uint32_t k = 0; k + 1 < std::size(kScrolls); ++k) {
        // The hook edits this copy while the game keeps the stored record, so comparing the two
        // afterwards shows any change it made.
        game::ObjRecordBuffer record = ReadRecord(kRecord + 1 + k);
        game::ObjExtBuffer ext{};
        Run([&] { Hack().ObjConvertItem(game::ObjView(record), game::ObjExtView(ext), Item(kRecord + 1 + k)); });
        EXPECT_EQ(record, ReadRecord(kRecord + 1 + k)) << kScrolls[k];
    }
}

// The rule depends on state, floor, position in the floor start and whether the item is carried,
// so the cases vary these from one another and include neighbours where nothing happens.
TEST_F(BubbleItemsTest, CarriedItemsOfTheFloorStart) {
    struct Case {
        const char* what;
        States states;
        std::uint16_t floor;
        std::uint8_t counter;
        std::uint8_t place;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t number;
    };
    // Place 16 is a carried item and 0 is not; counters 0, 1 and 2 are the first, second and third
    // item. Sundries act on the first item: Bubble makes it kind 388 with number 6, Inflation with
    // number 4. Arms at Bubble act on the second, where draw 2 gives kind 64 and draw 1 kind 28.
    // Floor 87 is left alone although floors 30 and 91 are not.
    const Case cases[] = {
        {"sundries Bubble", {3, 0, 3, 3, 3}, 30, 0, 16, {}, 388, 6},
        {"sundries Bubble on floor 87", {3, 0, 3, 3, 3}, 87, 0, 16, {}, 2, 5},
        {"sundries Bubble, floor 91", {3, 0, 3, 3, 3}, 91, 0, 16, {}, 388, 6},
        {"sundries Inflation", {3, 1, 3, 3, 3}, 30, 0, 16, {}, 388, 4},
        {"sundries Stable", {3, 3, 3, 3, 3}, 30, 0, 16, {}, 2, 5},
        {"not carried", {3, 0, 3, 3, 3}, 30, 0, 0, {}, 2, 5},
        {"first item at arms Bubble", {0, 3, 3, 3, 3}, 30, 0, 16, {}, 2, 5},
        {"second item at arms Bubble", {0, 3, 3, 3, 3}, 30, 1, 16, {2}, 64, kAnyNumber},
        {"second item, another draw", {0, 3, 3, 3, 3}, 30, 1, 16, {1}, 28, kAnyNumber},
        {"second item at sundries Bubble", {3, 0, 3, 3, 3}, 30, 1, 16, {}, 2, 5},
        {"third item", {0, 3, 3, 3, 3}, 30, 2, 16, {}, 2, 5},
        {"second item at arms Inflation", {1, 3, 3, 3, 3}, 30, 1, 16, {}, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Economy(c.states, c.floor);
        // Capacity 3 tells the outcomes apart: an item that stays kind 2 must keep it, one that
        // turns into kind 64 must not.
        PlaceItem(2, 5).PlaceState(c.place).Set(ItemRecord::kSealCapacity, 3);
        FloorStartPass(c.counter, c.draws);
        EXPECT_EQ(Kind(), c.kind);
        if (c.number != kAnyNumber) { EXPECT_EQ(Number(), c.number); }
        // A kind change takes the new kind's capacity.
        if (c.kind == 64) { EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, 7); }
        if (c.kind == 2) { EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, 3); }
    }
}

// Step A on a turn that is no floor start: blessings, gitan and curses.
TEST_F(BubbleItemsTest, NewItemsAreBlessedSoldOffOrCursed) {
    // Flags are given before the pass, and blessing holds the curse and blessing bits expected
    // after it.
    struct Case {
        States states;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint16_t becomes;
        std::int32_t number;
        std::uint8_t blessing;
    };
    // Each kind follows its own column, so a bracelet ignores food at Bubble. Kind 566 is gitan,
    // here with number 44: bracelets and pots are sold off at Deflation and pots and scrolls at
    // Burst, while a staff at Deflation stays as it is.
    const Case cases[] = {
        {{3, 3, 1, 3, 3}, 157, kCursed, 157, 5, kBlessed},
        {{3, 3, 2, 3, 3}, 157, kCursed, 157, 5, kCursed},
        {{3, 0, 3, 3, 3}, 81, 0, 81, 5, kBlessed},
        {{3, 3, 0, 3, 3}, 81, 0, 81, 5, 0},
        {{3, 1, 3, 3, 3}, 352, kCursed, 352, 5, kBlessed},
        {{3, 1, 3, 3, 3}, 191, 0, 191, 5, kBlessed},
        {{3, 0, 0, 3, 3}, 147, 0, 147, 5, 0},
        {{3, 5, 3, 3, 3}, 81, 0, 566, 44, 0},
        {{3, 6, 3, 3, 3}, 390, 0, 566, 44, 0},
        {{3, 5, 3, 3, 3}, 390, 0, 566, 44, 0},
        {{3, 6, 3, 3, 3}, 191, 0, 566, 44, 0},
        {{3, 5, 3, 3, 3}, 191, kBlessed, 191, 5, kCursed},
        {{3, 5, 3, 3, 3}, 352, 0, 352, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " sundries " << c.states[1] << " food "
                                        << c.states[2]);
        Economy(c.states);
        PlaceItem(c.kind, 5, c.flags);
        // A bare pass without moving the turn reaches the handling of new items and not the work
        // done on every new turn.
        Pass();
        EXPECT_EQ(Kind(), c.becomes);
        EXPECT_EQ(Number(), c.number);
        // Compares both bits together, so an item that gets blessed must also have lost its curse,
        // and the other way round.
        EXPECT_EQ(Flags() & (kCursed | kBlessed), c.blessing);
    }
    Economy({3, 3, 3, 3, 3});
    // All states are at 3 here, so the capacity of 7 belongs to kind 27 and not to an economy.
    PlaceItem(27, 0).Set(ItemRecord::kSealCapacity, 4);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, 7);
}

TEST_F(BubbleItemsTest, NewTurnKindsAndFlagsByState) {
    // The After columns count only when the kind is unchanged; rows with another kind in becomes
    // carry values there that are not compared.
    struct Case {
        const char* what;
        States states;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint16_t durability;
        bool ringOption;
        std::uint16_t becomes;
        std::int32_t number;
        std::uint8_t flagsAfter;
        std::uint16_t durabilityAfter;
        std::uint16_t auxAfter;
    };
    // The two bracelets at Burst show when the aux value is written: durability 9 drops to 1 and
    // takes aux along, but one already at 1 keeps its aux of 9. The two at Prosperity differ only
    // in the ring option, which preserves the corrosion proofing that the state would otherwise
    // take away.
    const Case cases[] = {
        {"rice ball at food Deflation", {3, 3, 5, 3, 3}, 147, 0, 9, false, 150, kAnyNumber, 0, 9, 9},
        {"rice ball at food Burst", {3, 3, 6, 3, 3}, 147, 0, 9, false, 566, 0, 0, 9, 9},
        {"grass at food Deflation", {3, 3, 5, 3, 3}, 157, kBlessed, 9, false, 157, 5, kCursed, 9, 9},
        {"grass at food Burst", {3, 3, 6, 3, 3}, 157, 0, 9, false, 170, kAnyNumber, 0, 9, 9},
        {"bracelet at sundries Bubble", {3, 0, 3, 3, 3}, 81, 0, 9, false, 81, 5, kProof, 9, 9},
        {"bracelet at sundries Prosperity", {3, 2, 3, 3, 3}, 81, kProof, 9, false, 81, 5, 0, 9, 9},
        {"bracelet with the ring option", {3, 2, 3, 3, 3}, 81, kProof, 9, true, 81, 5, kProof, 9, 9},
        {"bracelet at sundries Deflation", {3, 5, 3, 3, 3}, 81, 0, 9, false, 81, 5, kCursed, 9, 9},
        {"bracelet at sundries Burst", {3, 6, 3, 3, 3}, 81, 0, 9, false, 81, 5, kCursed, 1, 1},
        {"worn bracelet at sundries Burst", {3, 6, 3, 3, 3}, 81, 0, 1, false, 81, 5, kCursed, 1, 9},
        {"staff at sundries Bubble", {3, 0, 3, 3, 3}, 352, kCursed, 9, false, 352, 5, kBlessed, 9, 9},
        {"staff at sundries Deflation", {3, 5, 3, 3, 3}, 352, 0, 9, false, 352, 5, 0, 9, 9},
        {"staff at sundries Burst", {3, 6, 3, 3, 3}, 352, 0, 9, false, 352, 0, kCursed, 9, kAnyAux},
        {"pot at sundries Burst", {3, 6, 3, 3, 3}, 390, 0, 9, false, 390, 5, 0, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Economy(c.states);
        // Set for each case, true or false, since the previous case's value would otherwise remain
        // in the context.
        hack::TheHackContext().OptionRing = c.ringOption;
        PlaceKnownItem(c.kind, 5).Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kDurability, c.durability)
            .Set(ItemRecord::kAuxValue, 9);
        NextTurn();
        EXPECT_EQ(Kind(), c.becomes);
        if (c.number != kAnyNumber) { EXPECT_EQ(Number(), c.number); }
        // An item that became another kind is judged by kind and number only.
        if (c.becomes == c.kind) {
            EXPECT_EQ(Flags() & (kCursed | kBlessed | kProof), c.flagsAfter);
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durabilityAfter);
            if (c.auxAfter != kAnyAux) { EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), c.auxAfter); }
        }
    }
}

// +458 of a rice ball: another kind's by the food state, else its own.
TEST_F(BubbleItemsTest, RiceBallsTakeTheRoutineOfTheStatesKind) {
    std::vector<std::uint16_t> routines;
    for (std::uint16_t kind = 147; kind <= 151; ++kind) {
        ASSERT_TRUE(game::ScriptRoutineOfKind(kind).has_value());
        routines.push_back(*game::ScriptRoutineOfKind(kind));
    }
    // The five routines must differ pairwise; otherwise a rice ball with the wrong kind's routine
    // could pass for a right one.
    for (std::size_t a = 0; a < routines.size(); ++a) {
        for (std::size_t b = a + 1; b < routines.size(); ++b) ASSERT_NE(routines[a], routines[b]);
    }
    struct Case {
        std::int32_t food;
        std::uint16_t kind;
        std::uint16_t from;
    };
    // The last number is the kind whose routine is expected. States 0 and 1 give every kind listed
    // the routine of 151 or 149; at 2 and 4 one kind changes and another keeps its own; at 3 kind
    // 147 keeps its own.
    const Case cases[] = {{0, 147, 151}, {0, 150, 151}, {1, 147, 149}, {1, 150, 149}, {1, 149, 149},
                          {2, 150, 148}, {2, 149, 149}, {4, 149, 147}, {4, 150, 150}, {3, 147, 147}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "food " << c.food << " kind " << c.kind);
        Economy({3, 3, c.food, 3, 3});
        // Starts from 1 so that a turn which does not write the field is noticed, also where the
        // kind's own routine is expected.
        PlaceKnownItem(c.kind, 1).Set(ItemRecord::kScriptRoutine, 1);
        NextTurn();
        EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), *game::ScriptRoutineOfKind(c.from));
    }
}

TEST_F(BubbleItemsTest, BubbleArmsCarryTheirOwnTexts) {
    Economy({3, 3, 3, 3, 3});
    const std::uint16_t kinds[] = {27, 64, 65, 69};
    for (std::uint32_t k = 0; k < std::size(kinds); ++k) PlaceKnownItem(kinds[k], 0, kRecord + k);
    NextTurn();
    EXPECT_EQ(OwnName(kRecord), "バブルウィップ");
    EXPECT_EQ(OwnName(kRecord + 1), "バブルシールド");
    EXPECT_EQ(OwnName(kRecord + 2), "幸景気の盾");
    EXPECT_EQ(OwnName(kRecord + 3), "不景気の盾");
    const auto& third = ItemRecord::kOwnThirdText;
    // The 13 characters take 26 bytes, two each, so the literals have to be compiled in a two-byte
    // encoding; in UTF-8 they would be 39 bytes and the comparison would fail. The length leaves
    // out any terminator.
    const std::vector<std::uint8_t> description = Mem().Bytes(Item(kRecord + 3) + third.Offset(), 26);
    EXPECT_EQ(std::string(description.begin(), description.end()), std::string("景気が悪くなりやすくなる。"));
    // The text alone is not enough: the record's name pointer has to lead to its own text area, as
    // an absolute game address.
    EXPECT_EQ(ItemValue(ItemRecord::kNameTextAddress, kRecord),
              Item(kRecord).Value() + ItemRecord::kOwnNameText.Offset());
}

}  // namespace
}  // namespace sim
