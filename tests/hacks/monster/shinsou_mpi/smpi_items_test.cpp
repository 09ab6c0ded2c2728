// The ShinsouMPI item hook of each variant through the per-object pass of
// the selected hack, against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/tsubo_contents.h"
#include "smpi_monster_pass.h"
#include "smpi_pass.h"

using game::ItemRecord;
using hacks::shinsou_mpi::SmpiVariant;

namespace {

// Short names keep each row of the case tables below readable on one line.
constexpr SmpiVariant kNormal = SmpiVariant::kNormal;
constexpr SmpiVariant kEasy = SmpiVariant::kEasy;
constexpr SmpiVariant kHard = SmpiVariant::kHard;
constexpr SmpiVariant k106F = SmpiVariant::k106F;

// Used in the failure traces, where many rows share a name and differ only in their variant.
std::string NameOf(SmpiVariant variant) { return sim::SmpiVariantName(variant); }

// Places one item in the record kRecord, lets a variant's hook pass over it and reads the result
// back. The helpers set up the conditions the rules look at: kind stamps, shop state, seals,
// equipment and a surrounding pot. Raw numbers such as 350, 412 and 446 are byte offsets within
// that record.
class SmpiItems : public sim::SmpiMonsterPass {
protected:
    using Turn = sim::SmpiMonsterPass::Turn;

    // An item the driver stamped before: the kind rules do not run again.
    sim::ItemBuilder PlaceKnownItem(std::uint16_t kind, std::int32_t number = 0) {
        // Both stamps have to match the kind. If either differs, the item counts as changed and
        // its kind rules run, which would mix their draws and writes into tests of the other
        // rules.
        return PlaceItem(kind, number).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
    // An item for sale in a shop at the floor's start.
    sim::ItemBuilder PlaceShopItem(std::uint16_t kind, std::uint32_t buy = 500) {
        // The place state alone doesn't make a shop-start item; the turn counter has to stand at
        // the floor's beginning as well, so it is set here together with the item.
        SetTurns(1);
        return PlaceItem(kind).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, buy);
    }
    // Count and capacity are separate from the ids, so a test can store a count that disagrees
    // with the slots, such as 200 for three seals. At most sixteen ids fit.
    void SetSeals(std::initializer_list<std::uint8_t> ids, std::uint8_t count, std::uint8_t capacity = 16) {
        // Starts from sixteen zeros, so seals of an earlier case don't survive behind a shorter
        // list.
        std::vector<std::uint8_t> slots(16, 0);
        std::copy(ids.begin(), ids.end(), slots.begin());
        Mem().SetBytes(game.Record(kRecord) + 412, slots);
        SetU8(446, count);
        SetU16(350, capacity);
    }
    // Returns all sixteen slots, including the empty ones; an expected list has to be padded with
    // zeros before it is compared.
    std::vector<std::uint8_t> Seals() { return Mem().Bytes(game.Record(kRecord) + 412, 16); }
    std::uint32_t BuyPrice() { return Mem().U32(game.Record(kRecord) + 128); }
    // The record holds only the address of its name, so the text is read through that address. The
    // read ends after 16 bytes or at the first zero, whichever comes first; a text that fills all
    // 16 bytes needs no zero.
    std::string ItemName() {
        const std::uint32_t address = Mem().U32(game.Record(kRecord) + 156);
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game::GameAddress(address), 16);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    }
    void EquipRecordAsWeapon() { EquipRecordIn(0); }
    // Equipping means storing the record's address in the hero's inventory; the item itself is not
    // changed. The entry outlives the case, so tests that loop over cases clear it with
    // sim::WearKinds and an empty list. Slots count from 0, so the sixth slot is 5.
    void EquipRecordIn(std::uint32_t slot) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], game.Record(kRecord).Value());
    }
    // The record lies inside a pot of that kind (record 301, already stamped).
    void PutRecordInPot(std::uint16_t potKind) {
        // The pot is stamped as known, so that the pass doesn't apply kind rules to the pot
        // itself: Hard, for instance, can turn a 390 into another pot, and the rule under test
        // depends on the pot's kind.
        game.Item(kPotRecord)
            .Kind(potKind)
            .Set(ItemRecord::kKindStamp, potKind)
            .Set(ItemRecord::kKindStampCopy, potKind)
            .Contents({game.Record(kRecord)});
    }
    // The variant's pass on a new turn, the pot contents listed first as the driver does.
    void PassOnNewTurnAs(SmpiVariant variant) {
        // The first pass handles the current turn; raising the counter afterwards makes the second
        // pass below the one that sees a new turn.
        PassAs(variant);
        SetTurns(++newTurns_);
        RunDrawing({}, [&] {
            // The template is cleared before its first byte is set to the item type; the other way
            // round the type would be lost. It is prepared before the pass, in which some rules
            // turn the item into another kind.
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            // Has to come before UpdateObjects: the rules for items in a pot depend on this map,
            // and an old one would not show the pot the test has just filled.
            hack::RebuildTsuboContentsMap();
            Current().UpdateObjects();
        });
    }
    // Raised on each call, so every pass made through PassOnNewTurnAs gets a turn number of its
    // own. It starts far above the 1 that PlaceShopItem uses for the floor's start.
    std::uint16_t newTurns_ = 1000;
    // A record other than the item's own; tests that fill it in a loop have to clear it between
    // cases.
    static constexpr std::uint32_t kPotRecord = 301;
};

// Follows a new item through its kind rule and then the bargain roll. The draws of a row are used
// in that order: in Normal, {128, 2} keeps shop kind 28 with the first value and refuses the
// bargain with the second.
TEST_F(SmpiItems, NewItemsByVariant) {
    // A fresh item takes the bargain roll too but gets nothing from it: 28 in Easy on draw 0 keeps
    // price 500 and number 0.
    enum class Origin { kFresh, kShopStart };
    struct Case {
        const char* name;
        SmpiVariant variant;
        Origin origin;
        std::uint16_t kind;
        std::uint32_t buy;
        std::initializer_list<int> draws;
        std::uint16_t expectedKind;
        std::uint32_t expectedBuy;
        std::int32_t expectedNumber;
    };
    // A bargain multiplies the buy price by 10, in Easy by 5. 429496729 times 10 is 4294967290 and
    // still fits in 32 bits; 429496730 times 10 would be 4294967300, so the price stops at this
    // limit instead of wrapping round to a tiny one.
    constexpr std::uint32_t kMax = 0xFFFFFFFF;
    // A changed kind takes the price of its definition.
    constexpr std::uint32_t kDefinitionPrice = 0;
    // The rows mark where the bargain roll turns: 1 wins and 2 loses in Normal, 3 wins and 4 loses
    // in Easy. A won bargain also sets the number, to 4 for kind 28 and to 8 for kind 29.
    const Case cases[] = {
        // Kind 28 made with the floor: 1, except in Easy; then the bargain draw.
        {"28 fresh", kNormal, Origin::kFresh, 28, 500, {0}, 1, kDefinitionPrice, 0},
        {"28 fresh", kHard, Origin::kFresh, 28, 500, {0}, 1, kDefinitionPrice, 0},
        {"28 fresh", k106F, Origin::kFresh, 28, 500, {0}, 1, kDefinitionPrice, 0},
        {"28 fresh", kEasy, Origin::kFresh, 28, 500, {0}, 28, 500, 0},
        // In a shop: 42 (never a bargain) on the first half, else 28 and the bargain draw.
        {"28 shop, 42", kNormal, Origin::kShopStart, 28, 500, {127}, 42, kDefinitionPrice, 0},
        {"28 shop, 42", kHard, Origin::kShopStart, 28, 500, {127}, 42, kDefinitionPrice, 0},
        {"28 shop, kept", kNormal, Origin::kShopStart, 28, 500, {128, 2}, 28, 500, 0},
        {"28 shop, bargain", k106F, Origin::kShopStart, 28, 500, {128, 1}, 28, 5000, 4},
        {"28 shop, bargain", kEasy, Origin::kShopStart, 28, 500, {3}, 28, 2500, 4},
        {"28 shop, no bargain", kEasy, Origin::kShopStart, 28, 500, {4}, 28, 500, 0},
        {"29 shop, bargain of 8", kNormal, Origin::kShopStart, 29, 500, {1}, 29, 5000, 8},
        // Buy prices near 2^32 saturate.
        {"near 2^32", kNormal, Origin::kShopStart, 1, 429496729, {1}, 1, 4294967290u, 4},
        {"above 2^32", kHard, Origin::kShopStart, 1, 429496730, {1}, 1, kMax, 4},
        {"above 2^32", kEasy, Origin::kShopStart, 1, 0xFFFFFFF0, {1}, 1, kMax, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        OnSmpiFloor(10);
        if (c.origin == Origin::kShopStart) {
            PlaceShopItem(c.kind, c.buy);
        } else {
            // The price is set for fresh items too, so that an unchanged 500 shows that no bargain
            // was applied.
            PlaceItem(c.kind).Set(ItemRecord::kBuyPrice, c.buy);
        }
        PassAs(c.variant, c.draws);
        EXPECT_EQ(Kind(), c.expectedKind);
        // Zero serves as a marker here, not as an expected price: after a change of kind the price
        // comes from the new kind's definition, which the rows don't state.
        if (c.expectedBuy != kDefinitionPrice) {
            EXPECT_EQ(BuyPrice(), c.expectedBuy);
        }
        EXPECT_EQ(Number(), c.expectedNumber);
        EXPECT_EQ(drawsLeft, 0u);
        // Stamped: the next pass leaves it alone.
        PassAs(c.variant, {0, 0, 0});
        // The second pass is offered three zeros, which would win another bargain for a shop item.
        // An untouched record shows that the price isn't raised again on each pass.
        EXPECT_FALSE(RecordWritten());
    }
}

// The kind rules beyond kind 28, with the draws that follow them (the
// bargain draw of weapons, shields, staffs and pots, the slots' own draws).
TEST_F(SmpiItems, KindRulesOfNewItemsByVariant) {
    // A known item already carries a stamp, but of another kind, as if it had just been changed.
    // Some rules tell the three origins apart: in Hard, 222 becomes 218 in a shop or when known,
    // but stays 222 when fresh.
    enum class Origin { kFresh, kShopStart, kKnown };
    // Negative, so it can't be mistaken for a byte read from the record, where 0 is a possible
    // result.
    constexpr int kUnchecked = -1;
    struct Case {
        const char* name;
        SmpiVariant variant;
        Origin origin;
        std::uint16_t kind;
        std::initializer_list<int> draws;
        std::uint16_t expectedKind;
        int expectedCapacity;
        int expectedSeal0;
    };
    // A draw that refuses the bargain in every variant, for rows that are about the kind rule and
    // not the price.
    constexpr int kNo = 255;
    // Draws are listed in the order the rules take them: kind, bargain, then the new kind's own
    // number. For 363 in Hard, 31 turns it into 377 while 32 keeps it; 255 then refuses the
    // bargain and 0 picks the charges. The length of a list matters as well: Easy's known 10 needs
    // one draw, 9, to become 18, but a 10 leads to a second draw, where 9 gives 35.
    const Case cases[] = {
        // Further rows of Hard.
        {"214 fresh", kHard, Origin::kFresh, 214, {}, 202, kUnchecked, kUnchecked},
        {"214 fresh", k106F, Origin::kFresh, 214, {}, 202, kUnchecked, kUnchecked},
        {"214 has no row", kNormal, Origin::kFresh, 214, {}, 214, kUnchecked, kUnchecked},
        {"222 shop", kHard, Origin::kShopStart, 222, {}, 218, kUnchecked, kUnchecked},
        {"222 known", kHard, Origin::kKnown, 222, {}, 218, kUnchecked, kUnchecked},
        {"222 fresh", kHard, Origin::kFresh, 222, {}, 222, kUnchecked, kUnchecked},
        {"363 below 32", kHard, Origin::kFresh, 363, {31, kNo, 0}, 377, kUnchecked, kUnchecked},
        {"363 at 32", kHard, Origin::kFresh, 363, {32, kNo, 0}, 363, kUnchecked, kUnchecked},
        {"390 shop", kHard, Origin::kShopStart, 390, {127, kNo}, 401, kUnchecked, kUnchecked},
        {"390 fresh draws no kind", kHard, Origin::kFresh, 390, {kNo}, 390, kUnchecked, kUnchecked},
        {"399 below 64", kHard, Origin::kFresh, 399, {63, kNo, 0}, 403, kUnchecked, kUnchecked},
        {"399 at 64", kHard, Origin::kFresh, 399, {64, kNo, 0}, 399, kUnchecked, kUnchecked},
        {"399 has no row", kNormal, Origin::kFresh, 399, {kNo, 0}, 399, kUnchecked, kUnchecked},
        // Rows of Normal and Hard.
        {"61 known, 76", kNormal, Origin::kKnown, 61, {6, 3}, 76, 10, kUnchecked},
        {"61 known, 63", kHard, Origin::kKnown, 61, {6, 6, kNo}, 63, kUnchecked, kUnchecked},
        {"61 shop, nothing", kNormal, Origin::kShopStart, 61, {7, 10, 4, kNo}, 61, kUnchecked, kUnchecked},
        {"61 fresh", kNormal, Origin::kFresh, 61, {0, 0, kNo}, 46, kUnchecked, kUnchecked},
        {"95 shop", kNormal, Origin::kShopStart, 95, {2}, 91, kUnchecked, kUnchecked},
        {"95 fresh, rebuilt", kHard, Origin::kFresh, 95, {128}, 95, kUnchecked, kUnchecked},
        {"223 known", kNormal, Origin::kKnown, 223, {21, 2}, 215, kUnchecked, kUnchecked},
        {"24 fresh", kNormal, Origin::kFresh, 24, {kNo}, 3, kUnchecked, kUnchecked},
        {"6 known", kNormal, Origin::kKnown, 6, {kNo}, 6, kUnchecked, kUnchecked},
        // Easy's own rows.
        {"6 known", kEasy, Origin::kKnown, 6, {kNo}, 6, 8, kUnchecked},
        {"24 fresh", kEasy, Origin::kFresh, 24, {kNo}, 24, kUnchecked, 25},
        {"10 shop, 18", kEasy, Origin::kShopStart, 10, {4}, 18, kUnchecked, kUnchecked},
        {"10 shop, 35", kEasy, Origin::kShopStart, 10, {5, 29, kNo}, 35, 1, kUnchecked},
        {"10 known, 18", kEasy, Origin::kKnown, 10, {9}, 18, kUnchecked, kUnchecked},
        {"10 fresh, 1", kEasy, Origin::kFresh, 10, {9, kNo}, 1, kUnchecked, kUnchecked},
        {"10 known, 35", kEasy, Origin::kKnown, 10, {10, 9, kNo}, 35, 1, kUnchecked},
        {"10 fresh, kept", kEasy, Origin::kFresh, 10, {10, 10, kNo}, 10, kUnchecked, kUnchecked},
        {"22 shop, not by the first draw", kEasy, Origin::kShopStart, 22, {4, 4}, 16, kUnchecked, kUnchecked},
        {"22 known", kEasy, Origin::kKnown, 22, {4}, 16, kUnchecked, kUnchecked},
        {"61 shop, nothing", kEasy, Origin::kShopStart, 61, {4, kNo}, 61, kUnchecked, kUnchecked},
        {"61 shop, 78", kEasy, Origin::kShopStart, 61, {5, 5, 15, kNo}, 78, kUnchecked, kUnchecked},
        {"61 fresh, 46", kEasy, Origin::kFresh, 61, {3, 3, 15, kNo}, 46, kUnchecked, kUnchecked},
        {"61 known, 78", kEasy, Origin::kKnown, 61, {3, 3, 15, kNo}, 78, kUnchecked, kUnchecked},
        {"85 shop, 89", kEasy, Origin::kShopStart, 85, {5, 14}, 89, kUnchecked, kUnchecked},
        {"85 fresh, 90", kEasy, Origin::kFresh, 85, {20, 5, 30}, 90, kUnchecked, kUnchecked},
        {"85 known, 91", kEasy, Origin::kKnown, 85, {20, 5, 30}, 91, kUnchecked, kUnchecked},
        {"90 known", kEasy, Origin::kKnown, 90, {127}, 112, kUnchecked, kUnchecked},
        {"90 fresh", kEasy, Origin::kFresh, 90, {}, 90, kUnchecked, kUnchecked},
        {"151 fresh", kEasy, Origin::kFresh, 151, {191, 63}, 152, kUnchecked, kUnchecked},
        {"151 fresh, kept", kEasy, Origin::kFresh, 151, {192}, 151, kUnchecked, kUnchecked},
        {"223 known, 200", kEasy, Origin::kKnown, 223, {5, 5}, 200, kUnchecked, kUnchecked},
        {"223 shop, 215", kEasy, Origin::kShopStart, 223, {6, 24, 19}, 215, kUnchecked, kUnchecked},
        {"28 has no row", kEasy, Origin::kKnown, 28, {kNo}, 28, kUnchecked, kUnchecked},
    };
    // Each row gets its own item, but the trace has to name the variant too, since several row
    // names appear under more than one.
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        OnSmpiFloor(10);
        if (c.origin == Origin::kShopStart) {
            PlaceShopItem(c.kind);
        } else if (c.origin == Origin::kKnown) {
            // Stamped as another kind before.
            PlaceItem(c.kind).Set(ItemRecord::kKindStamp, 1).Set(ItemRecord::kKindStampCopy, 1);
        } else {
            PlaceItem(c.kind);
        }
        // Gives each item the same capacity before the pass, so the 10, 8 or 1 that some rows
        // expect can only come from a rule. It has to follow the placing of the item, which sets
        // up the record.
        SetU8(350, 16);
        PassAs(c.variant, c.draws);
        EXPECT_EQ(Kind(), c.expectedKind);
        EXPECT_EQ(drawsLeft, 0u);
        if (c.expectedCapacity != kUnchecked) {
            EXPECT_EQ(U8At(350), c.expectedCapacity);
        }
        if (c.expectedSeal0 != kUnchecked) {
            EXPECT_EQ(U8At(412), c.expectedSeal0);
        }
    }
    // Pot 390 draws for its own rule only in a shop: a fresh one takes the bargain's draw alone.
    OnSmpiFloor(10);
    // The loop can only show that a script is used up. Here one draw too many is offered, and
    // exactly one must remain, which shows that no second draw is taken.
    PlaceItem(390);
    PassAs(kHard, {kNo, kNo});
    EXPECT_EQ(drawsLeft, 1u);
}

// The bargains of staffs, pots and thrown items: a raised buy price and the
// slot's bargain number; a thrown item with a number of 1 or 16 neither.
TEST_F(SmpiItems, BargainsOfStaffsPotsAndThrownItems) {
    // Uses shop items only, since the price and number change only for goods on sale at the
    // floor's start.
    struct Case {
        const char* name;
        SmpiVariant variant;
        std::uint16_t kind;
        std::int32_t number;
        std::initializer_list<int> draws;
        std::uint32_t expectedBuy;
        std::int32_t expectedNumber;
    };
    // The order of the two draws differs by item. Staff 352 rolls for the bargain first, and a win
    // at 1 gives 8 charges without a further draw, while {2, 0} loses and then draws 4 charges.
    // Thrown item 129 draws its count first: in Easy {0, 4} gives 25 and no bargain, and {0, 3}
    // replaces the count with 99 and multiplies the price by 5.
    const Case cases[] = {
        {"staff 352", kNormal, 352, 0, {1}, 5000, 8},
        {"staff 352, no bargain", kNormal, 352, 0, {2, 0}, 500, 4},
        {"staff 352", kEasy, 352, 0, {3}, 2500, 8},
        {"pot 388", kHard, 388, 0, {1}, 5000, 5},
        {"thrown 129", kNormal, 129, 5, {0, 1}, 5000, 99},
        {"thrown 129", k106F, 129, 5, {0, 1}, 5000, 99},
        {"thrown 129", kEasy, 129, 5, {0, 3}, 2500, 99},
        {"thrown 129, no bargain", kEasy, 129, 5, {0, 4}, 500, 25},
        {"thrown 129 of 1", kNormal, 129, 1, {}, 500, 1},
        {"thrown 129 of 16", kHard, 129, 16, {}, 500, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        OnSmpiFloor(10);
        // The number has to be set before the pass, because 1 and 16 are what exempts a thrown
        // item from both draws.
        PlaceShopItem(c.kind).Number(c.number);
        PassAs(c.variant, c.draws);
        EXPECT_EQ(Kind(), c.kind);
        EXPECT_EQ(BuyPrice(), c.expectedBuy);
        EXPECT_EQ(Number(), c.expectedNumber);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// From floor 94, Hard empties blank scrolls written with 197 every tick and
// fades 197 itself on a new turn.
TEST_F(SmpiItems, HardScrollsFromFloor94) {
    // Two rules share the floor limit but not their timing, so the test has two loops: the first
    // needs only an ordinary pass, the second a new turn.
    struct Case {
        SmpiVariant variant;
        std::uint16_t floor;
        std::uint16_t kind;
        std::uint16_t written;
        bool reset;
    };
    // Rows that expect no reset each miss a single condition: floor 93 instead of 94, written kind
    // 198 instead of 197, or a variant without the rule.
    const Case cases[] = {
        {kHard, 94, 215, 197, true},    {k106F, 94, 225, 197, true},  {kHard, 93, 215, 197, false},
        {kHard, 94, 215, 198, false},   {kNormal, 94, 215, 197, false}, {kEasy, 94, 225, 197, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor) + " kind " + std::to_string(c.kind) +
                     " written " + std::to_string(c.written));
        OnSmpiFloor(c.floor);
        // Placed as known, so a write to the record can only come from the scroll rule and not
        // from the handling of new items.
        PlaceKnownItem(c.kind).Set(ItemRecord::kWrittenKind, c.written);
        PassAs(c.variant);
        EXPECT_EQ(RecordWritten(), c.reset);
        EXPECT_EQ(Kind(), c.kind);
        // Compares two truths: the written kind must still be there exactly when no reset is
        // expected.
        EXPECT_EQ(U16At(340) == c.written, !c.reset);
    }

    constexpr std::uint16_t kFaded = 3949;
    const std::string kFadedText = "邪気の力で文字が消えている";
    // Reads at most 52 bytes and cuts at the first zero, so whatever follows the text in its field
    // doesn't affect the comparison.
    const auto thirdText = [&] {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(kRecord) + 284, 52);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    };
    // Both variants with the rule are tried on floor 94; the rest lack either the floor or the
    // rule and must keep routine and text.
    for (const auto& [variant, floor, faded] : {std::tuple{kHard, 94, true}, std::tuple{k106F, 94, true},
                                                std::tuple{kHard, 93, false}, std::tuple{kNormal, 94, false},
                                                std::tuple{kEasy, 94, false}}) {
        SCOPED_TRACE(NameOf(variant) + " 197 on floor " + std::to_string(floor));
        OnSmpiFloor(static_cast<std::uint16_t>(floor));
        // The 7 is there to be recognised: an unfaded scroll must still hold it, a faded one has
        // kFaded in its place.
        PlaceKnownItem(197).Set(ItemRecord::kScriptRoutine, 7);
        PassAs(variant);
        EXPECT_FALSE(RecordWritten()) << "not on the same turn";
        PassAs(variant, {}, Turn::kNew);
        EXPECT_EQ(RecordWritten(), faded);
        EXPECT_EQ(U16At(458), faded ? kFaded : 7);
        EXPECT_EQ(thirdText() == kFadedText, faded);
        // A further new turn must not write again. The rule has to recognise a scroll it has
        // already faded, or it would rewrite the record on every turn.
        PassAs(variant, {}, Turn::kNew);
        EXPECT_FALSE(RecordWritten()) << "once";
    }
}

// A wet scroll that was 214 is a wet 202 in Hard.
TEST_F(SmpiItems, HardWetScrollOf214) {
    // The kind 226 stays; what changes is the kind remembered in the auxiliary value, read back at
    // offset 406. This mirrors the rule by which a fresh 214 becomes 202 in Hard, and Normal has
    // neither.
    for (const auto& [variant, expected] : {std::pair{kHard, 202}, std::pair{kNormal, 214}}) {
        SCOPED_TRACE(NameOf(variant));
        OnSmpiFloor(10);
        PlaceItem(226).Set(ItemRecord::kAuxValue, 214);
        PassAs(variant);
        EXPECT_EQ(Kind(), 226);
        EXPECT_EQ(U16At(406), expected);
    }
}

// Goods the game lays out as a floor begins, through the driver's tick of
// that floor's start (whatever the floor-start hooks draw).
class SmpiFloorStartGoods : public sim::SmpiPass {};

// Runs the driver's whole tick instead of the bare object pass, to show that goods laid out with
// the floor are treated as shop-start items there too. The draws are not scripted, as other
// floor-start work may draw as well.
TEST_F(SmpiFloorStartGoods, AreShopStartItemsOnTheFloorsFirstTick) {
    struct Case {
        const char* name;
        SmpiVariant variant;
        std::uint16_t kind;
        std::uint8_t placeState;
        // A list, since the draw is left open: shop kind 28 may become 42 or stay 28. Where a
        // single kind is named, the result doesn't depend on chance.
        std::vector<std::uint16_t> expectedKinds;
    };
    constexpr std::uint8_t kForSale = ItemRecord::kPlaceState80;
    constexpr std::uint8_t kLying = ItemRecord::kPlaceState16;
    const Case cases[] = {
        {"28 for sale", kNormal, 28, kForSale, {42, 28}},
        {"28 lying", kNormal, 28, kLying, {1}},
        {"222 for sale", kHard, 222, kForSale, {218}},
        {"222 lying", kHard, 222, kLying, {222}},
        {"214 for sale", kHard, 214, kForSale, {214}},
        {"214 lying", k106F, 214, kLying, {202}},
    };
    // Raised before each use, so the cases run on floors 21 to 26 and each one begins a floor of
    // its own.
    std::uint16_t floor = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        // The variant is chosen before the floor is set up, so that the tick which starts the
        // floor already runs under it.
        SelectAs(c.variant);
        OnFloor(++floor, 0);
        PlaceItem(c.kind).PlaceState(c.placeState).Set(ItemRecord::kBuyPrice, 500);
        DriverTick();
        const std::uint16_t kind = Mem().U16(game.Record(kRecord) + ItemRecord::kKind.Offset());
        EXPECT_NE(std::find(c.expectedKinds.begin(), c.expectedKinds.end(), kind), c.expectedKinds.end()) << kind;
        // The stamp must match the final kind, not the one placed. Otherwise the next tick would
        // take the item for a changed one and run its kind rules again.
        EXPECT_EQ(Mem().U16(game.Record(kRecord) + ItemRecord::kKindStamp.Offset()), kind) << "stamped";
    }
}

// The passes here are ordinary ones without a new turn, which shows that both rules run on every
// tick.
TEST_F(SmpiItems, SealCleanUpAndRecipeEveryTick) {
    struct Case {
        const char* name;
        SmpiVariant variant;
        std::uint16_t kind;
        std::int32_t number;
        std::initializer_list<std::uint8_t> seals;
        std::uint8_t count;
        std::uint16_t expectedKind;
        std::vector<std::uint8_t> expectedSeals;
        std::uint8_t expectedCount;
        std::int32_t expectedNumber;
    };
    const std::vector<std::uint8_t> none;
    // Of repeated 51s and 93s the first stays and the later ones go; the rest move up in order, so
    // {51, 12, 51, 93, 93} becomes {51, 12, 93} with a count of 3. The recipe turns kind 19 with
    // seals 42, 41, 43 into 36 and resets number and seals. It needs a number of -30, or -35 in
    // Easy.
    const Case cases[] = {
        {"repeats of 51 and 93", kNormal, 3, 2, {51, 12, 51, 93, 93}, 5, 3, {51, 12, 93}, 3, 2},
        {"repeats of 51 and 93", kEasy, 3, 2, {51, 12, 51, 93, 93}, 5, 3, {51, 12, 93}, 3, 2},
        {"repeats of 51 and 93", kHard, 3, 2, {51, 12, 51, 93, 93}, 5, 3, {51, 12, 93}, 3, 2},
        {"repeats of 51 and 93", k106F, 45, 2, {51, 12, 51, 93, 93}, 5, 45, {51, 12, 93}, 3, 2},
        {"recipe at -30", kNormal, 19, -30, {42, 41, 43}, 3, 36, none, 0, 0},
        {"recipe at -30", kHard, 19, -30, {42, 41, 43}, 3, 36, none, 0, 0},
        {"recipe at -30", k106F, 19, -30, {42, 41, 43}, 3, 36, none, 0, 0},
        {"recipe at -35", kEasy, 19, -35, {42, 41, 43}, 3, 36, none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        PlaceKnownItem(c.kind, c.number);
        SetSeals(c.seals, c.count);
        PassAs(c.variant);
        EXPECT_EQ(Kind(), c.expectedKind);
        std::vector<std::uint8_t> expected = c.expectedSeals;
        // Padding to sixteen demands that the slots freed by the clean-up are zeroed, not just
        // hidden behind a smaller count.
        expected.resize(16, 0);
        EXPECT_EQ(Seals(), expected);
        EXPECT_EQ(U8At(446), c.expectedCount);
        EXPECT_EQ(Number(), c.expectedNumber);
        EXPECT_NE(Flags() & ItemRecord::kFlagIdentified, 0);
        // SetSeals gave the item a capacity of 16, so a 0 here shows that the recipe cleared it.
        // Easy's result is left out of this check.
        if (c.variant != kEasy && c.expectedKind == 36) {
            EXPECT_EQ(U16At(350), 0);
        }
    }
}

// Each row comes close to a rule and misses it, and the record must then not be written at all.
TEST_F(SmpiItems, SealsLeftAloneWithoutRuleOrWhenEquipped) {
    struct Case {
        const char* name;
        SmpiVariant variant;
        std::uint16_t kind;
        std::int32_t number;
        std::initializer_list<std::uint8_t> seals;
        bool equipped;
    };
    // The number has to match exactly: -31 is too low in Normal, Easy doesn't accept the -30 of
    // the others, and Hard doesn't accept Easy's -35. The seals have to be in the order 42, 41,
    // 43, and an equipped item is left alone even if everything else fits.
    const Case cases[] = {
        {"recipe at -31", kNormal, 19, -31, {42, 41, 43}, false},
        {"recipe at -30", kEasy, 19, -30, {42, 41, 43}, false},
        {"recipe at -35", kHard, 19, -35, {42, 41, 43}, false},
        {"recipe out of order", kHard, 19, -30, {41, 42, 43}, false},
        {"equipped recipe", kNormal, 19, -30, {42, 41, 43}, true},
        {"equipped repeats", kEasy, 3, 2, {51, 51, 93, 93}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        PlaceKnownItem(c.kind, c.number);
        SetSeals(c.seals, static_cast<std::uint8_t>(c.seals.size()));
        if (c.equipped) EquipRecordAsWeapon();
        PassAs(c.variant);
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(Kind(), c.kind);
        // Takes the record out of the hero's equipment again; a later case that places an
        // unequipped item in the same record would otherwise count as equipped.
        sim::WearKinds(game, {});
    }
}

// The stored count says 200 although there are sixteen slots. A loop that ran up to the count
// would reach the bytes behind the slots and shift or clear them as if they were seals.
TEST_F(SmpiItems, SealCountAbove16StaysInsideTheSlots) {
    for (const SmpiVariant variant : sim::kAllVariants) {
        SCOPED_TRACE(NameOf(variant));
        PlaceKnownItem(3, 2);
        SetSeals({51, 51, 93}, 200);
        // The bytes after the sixteen slots hold 51 and 93 too.
        const std::vector<std::uint8_t> after{51, 93, 51, 93};
        // Offset 428 is 412 plus the sixteen slots, the first byte that is no longer a seal.
        Mem().SetBytes(game.Record(kRecord) + 428, after);
        PassAs(variant);
        const std::vector<std::uint8_t> expected{51, 93, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(Seals(), expected);
        // The new count comes from the seals that remain, 51 and 93, and not from the 200 with the
        // removed ones taken off.
        EXPECT_EQ(U8At(446), 2);
        EXPECT_EQ(Mem().Bytes(game.Record(kRecord) + 428, 4), after);
    }
}

// The same item is passed twice, first on the current turn and then on a new one, so the turn is
// the only difference between the two results.
TEST_F(SmpiItems, TurnRulesRunOnlyOnANewTurn) {
    for (const SmpiVariant variant : sim::kAllVariants) {
        SCOPED_TRACE(NameOf(variant));
        PlaceKnownItem(3, 2).Set(ItemRecord::kBaseStrength, 1);
        PassAs(variant);
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(U16At(348), 1);
        PassAs(variant, {}, Turn::kNew);
        EXPECT_EQ(U16At(348), 9);
        // The strength is read as 16 bits, but the rule must write a single byte, and nothing else
        // in the record.
        EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{348, 1}}));
    }
}

// Covers rules that depend on where the item is as well as on its kind, which is why each case
// goes through PassOnNewTurnAs with its freshly built pot contents.
TEST_F(SmpiItems, TurnRulesByVariant) {
    // The place decides between rules for one kind: in Hard, 51 becomes 72 inside pot 390, and pot
    // 393 turns a 72 back into 51.
    enum class Place { kLying, kInPot390, kInPot393, kSixthSlot };
    constexpr int kUnchecked = -1;
    struct Case {
        const char* name;
        SmpiVariant variant;
        std::uint16_t kind;
        Place place;
        std::uint8_t flags;
        std::uint16_t expectedKind;
        int expectedStrength;
        int expectedSeal0;
        int expectedNumber;
        int expectedCapacity;
    };
    constexpr std::uint8_t kProof = ItemRecord::kFlagCorrosionProof;
    // Rows for one kind differ in a single condition. 398 gets strength 5 in the sixth slot and 16
    // if it is also corrosion-proof, but stays at 1 elsewhere, so the flag alone does nothing. 72
    // in pot 393 becomes 51 in Hard but not in Easy, where its strength, seal and number must stay
    // as they were placed.
    const Case cases[] = {
        {"34 gets seal 42 over 12", kNormal, 34, Place::kLying, 0, 34, 50, 42, kUnchecked, kUnchecked},
        {"34 gets seal 42 over 12", kEasy, 34, Place::kLying, 0, 34, 50, 42, kUnchecked, kUnchecked},
        {"34 gets seal 42 over 12", k106F, 34, Place::kLying, 0, 34, 50, 42, kUnchecked, kUnchecked},
        {"35 gets seal 42 over 12", kEasy, 35, Place::kLying, 0, 35, 1, 42, kUnchecked, kUnchecked},
        {"35 has no rule", kHard, 35, Place::kLying, 0, 35, 1, 12, kUnchecked, kUnchecked},
        {"19 strength", kHard, 19, Place::kLying, 0, 19, 30, 12, kUnchecked, kUnchecked},
        {"19 has no row", kEasy, 19, Place::kLying, 0, 19, 1, 12, kUnchecked, kUnchecked},
        {"51 in pot 390", kNormal, 51, Place::kInPot390, 0, 72, kUnchecked, kUnchecked, 0, 6},
        {"51 in pot 390", kHard, 51, Place::kInPot390, 0, 72, kUnchecked, kUnchecked, 0, 6},
        // Easy leaves the capacity kind 72 is rebuilt with (0 in the synthetic resource).
        {"51 in pot 390", kEasy, 51, Place::kInPot390, 0, 72, kUnchecked, kUnchecked, 0, 0},
        {"51 lying", kNormal, 51, Place::kLying, 0, 51, 1, 12, 3, kUnchecked},
        {"72 in pot 393", kHard, 72, Place::kInPot393, 0, 51, kUnchecked, kUnchecked, 0, kUnchecked},
        {"72 in pot 393", kEasy, 72, Place::kInPot393, 0, 72, 1, 12, 3, kUnchecked},
        {"130 in pot 390", kEasy, 130, Place::kInPot390, 0, 132, kUnchecked, kUnchecked, kUnchecked, kUnchecked},
        {"132 in pot 393", kNormal, 132, Place::kInPot393, 0, 130, kUnchecked, kUnchecked, kUnchecked, kUnchecked},
        {"398 in the sixth slot", kNormal, 398, Place::kSixthSlot, 0, 398, 5, kUnchecked, kUnchecked, kUnchecked},
        {"398 proof in the sixth slot", kEasy, 398, Place::kSixthSlot, kProof, 398, 16, kUnchecked, kUnchecked, kUnchecked},
        {"398 elsewhere", kHard, 398, Place::kLying, kProof, 398, 1, kUnchecked, kUnchecked, kUnchecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        // The pot and the equipment of the previous case are cleared first. A pot that still held
        // the record's address would apply its rule to an item meant to lie on the floor.
        ClearRecord(kPotRecord);
        sim::WearKinds(game, {});
        PlaceKnownItem(c.kind, 3).Set(ItemRecord::kBaseStrength, 1).Set(ItemRecord::kFlags, c.flags);
        // Starts with seal 12 and capacity 2, so that a seal 42 in the first slot is seen to
        // replace something and a capacity of 6 or 0 is seen to be new.
        SetSeals({12}, 1, 2);
        if (c.place == Place::kInPot390) PutRecordInPot(390);
        if (c.place == Place::kInPot393) PutRecordInPot(393);
        if (c.place == Place::kSixthSlot) EquipRecordIn(5);
        PassOnNewTurnAs(c.variant);
        EXPECT_EQ(Kind(), c.expectedKind);
        if (c.expectedStrength != kUnchecked) {
            EXPECT_EQ(U16At(348), c.expectedStrength);
        }
        if (c.expectedSeal0 != kUnchecked) {
            EXPECT_EQ(U8At(412), c.expectedSeal0);
        }
        if (c.expectedNumber != kUnchecked) {
            EXPECT_EQ(Number(), c.expectedNumber);
        }
        if (c.expectedCapacity != kUnchecked) {
            EXPECT_EQ(U8At(350), c.expectedCapacity);
        }
        // A change of kind must leave the item identified; for items that keep their kind the flag
        // isn't checked.
        if (c.expectedKind != c.kind) {
            EXPECT_NE(Flags() & ItemRecord::kFlagIdentified, 0) << "identified";
        }
    }
}

// One draw decides whether 154 becomes 155, and the limit depends on variant and floor. Each limit
// is tried on both sides: in Normal it is 25 on floor 50 (24 changes, 25 doesn't) and 128 on floor
// 51.
TEST_F(SmpiItems, RiceBall154ByFloorAndVariant) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t floor;
        int draw;
        std::uint16_t expectedKind;
    };
    const Case cases[] = {
        {kNormal, 50, 24, 155}, {kNormal, 50, 25, 154}, {kNormal, 51, 127, 155}, {kNormal, 51, 128, 154},
        {kEasy, 50, 11, 155},   {kEasy, 50, 12, 154},   {kHard, 50, 50, 155},    {kHard, 50, 51, 154},
        {k106F, 51, 191, 155},  {k106F, 51, 192, 154},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor) + " draw " + std::to_string(c.draw));
        OnSmpiFloor(c.floor);
        // Only the copy of the stamp is made to differ, while the stamp itself still says 154.
        // That is enough to make the item count as changed and its rule run.
        PlaceKnownItem(154).Set(ItemRecord::kKindStampCopy, 150);
        PassAs(c.variant, {c.draw});
        EXPECT_EQ(Kind(), c.expectedKind);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(SmpiItems, NumberCapOnANewTurnByVariant) {
    // The highest number a variant allows; 106F shares Hard's.
    const std::pair<SmpiVariant, std::int32_t> caps[] = {{kNormal, 40}, {kEasy, 45}, {kHard, 30}, {k106F, 30}};
    for (const auto& [variant, cap] : caps) {
        SCOPED_TRACE(NameOf(variant));
        // 99 lies above all four caps, so each variant has to lower it, and the result shows which
        // cap was used.
        PlaceKnownItem(1, 99);
        PassAs(variant);
        EXPECT_EQ(Number(), 99) << "not on the same turn";
        PassAs(variant, {}, Turn::kNew);
        EXPECT_EQ(Number(), cap);
    }
}

// The scroll is placed once and then carried through every step, so each check depends on the
// passes before it. The steps that must not write come first, as the text is written only once.
TEST_F(SmpiItems, ClearProofTextsOf106FFromFloor106Once) {
    const std::string kName = "クリア証明の巻物";
    OnSmpiFloor(105);
    PlaceKnownItem(216);
    PassAs(k106F, {}, Turn::kNew);
    EXPECT_FALSE(RecordWritten());

    OnSmpiFloor(106);
    // Hard goes first on the right floor and on a new turn, which shows that the text belongs to
    // 106F alone although the two variants share many other rules.
    PassAs(kHard, {}, Turn::kNew);
    EXPECT_FALSE(RecordWritten()) << "Hard has no texts";
    PassAs(k106F);
    EXPECT_FALSE(RecordWritten()) << "only on a new turn";
    PassAs(k106F, {}, Turn::kNew);
    EXPECT_TRUE(RecordWritten());
    EXPECT_EQ(ItemName(), kName);
    // The new turn and the floor would both allow another write, so an untouched record shows that
    // the rule recognises its own text.
    PassAs(k106F, {}, Turn::kNew);
    EXPECT_FALSE(RecordWritten()) << "written once";
}

}  // namespace
