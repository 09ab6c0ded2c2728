/*
 * Rewrites one item record at a time from tables and returns a write-back mask telling the caller
 * whether the record must be stored. ConvertSmpiItem drives it: conversion of a new or changed
 * item comes first, because the later steps read the kind it leaves, then the seal and rice-ball
 * steps, and last the steps tied to a new turn. The variant selects both the rule tables and one
 * set of numbers, which the helpers take by reference. Each step returns its own mask, and these
 * are ORed together, so a step that did nothing cannot hide another's change.
 */
#include "game/util/listed.h"
#include "hacks/monster/shinsou_mpi/smpi_item_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/item_kind_rules.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/rice_balls.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

namespace hacks::shinsou_mpi {

// Named apart from the family's other files, which share one unity batch.
namespace item_rules {

namespace {

using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

using kind_rules::ApplyKindRules;
using kind_rules::ByKnown;
using kind_rules::Capacity;
using kind_rules::Do;
using kind_rules::Drawn;
using kind_rules::DrawThen;
using kind_rules::If;
using kind_rules::IfThenDraw;
using kind_rules::IndexedKindRules;
using kind_rules::Kind;
using kind_rules::kKeepCapacity;
using kind_rules::KindRule;
using kind_rules::KindWithCapacity;
using kind_rules::kNothing;
using kind_rules::To;
using kind_rules::WetScrollOf;

// ---- Kind rules of new or changed items.

constexpr std::uint8_t kRuleSeal = 25;
constexpr kind_rules::Outcome AddRuleSeal() { return kind_rules::AddsSeal(kRuleSeal); }

using enum kind_rules::Origin;

// Normal and Hard.
constexpr KindRule kKindRules[] = {
    {{2}, {{DrawThen(100, 5, kKnown), To(15)}, {DrawThen(20, 5, kShopStart), To(15)}}},
    {{6}, {{If(kNotKnown), To(3)}}},
    {{12}, {{If(kFresh), To(2)}}},
    {{22}, {{DrawThen(60, 5, kKnown), To(16)}, {DrawThen(20, 5, kShopStart), To(16)}}},
    {{24}, {{If(kShopOrKnown), AddRuleSeal()}, {If(kFresh), To(3)}}},
    {{28}, {{IfThenDraw(kShopOrKnown, 256, 128), To(42)}, {If(kFresh), To(1)}}},
    {{34, 40}, {{If(kAny), Capacity(1)}}},
    {{39}, {{If(kAny), Capacity(3)}}},
    {{50}, {{If(kNotKnown), To(46)}}},
    {{53, 54}, {{If(kFresh), To(46)}}},
    {{61},
     {{DrawThen(50, 7, kKnown), Drawn(7, {3, kNothing}, {6, KindWithCapacity(76, 10)}, {7, Kind(63)})},
      {DrawThen(30, 11, kShopStart), Drawn(11, {5, kNothing}, {10, KindWithCapacity(76, 10)}, {11, Kind(63)})},
      {If(kAny), To(46)}}},
    {{67}, {{IfThenDraw(kShopOrKnown, 256, 128), To(77)}, {If(kFresh), To(48)}}},
    {{83}, {{DrawThen(256, 128, kShopOrKnown), To(114)}}},
    {{85}, {{If(kShopOrKnown), Drawn(256, {128, Kind(111)}, {256, Kind(93)})}, {If(kFresh), To(84)}}},
    {{86}, {{DrawThen(256, 128, kShopOrKnown), To(112)}}},
    {{95},
     {{If(kShopOrKnown), Drawn(3, {1, Kind(89)}, {2, Kind(106)}, {3, Kind(91)})},
      {If(kFresh), Drawn(256, {128, Kind(87)}, {256, Kind(95)})}}},
    {{99, 103, 105}, {{If(kFresh), To(95)}}},
    {{151}, {{If(kFresh), Drawn(256, {64, Kind(152)}, {256, Kind(153)})}}},
    {{223},
     {{DrawThen(491, 22, kKnown), Drawn(3, {2, Kind(200)}, {3, Kind(215)})},
      {DrawThen(110, 16, kShopStart), Drawn(3, {2, Kind(200)}, {3, Kind(215)})}}},
};

// Hard's further rows.
constexpr KindRule kHardKindRules[] = {
    {{214}, {{If(kFresh), To(202)}}},
    {{222}, {{If(kShopOrKnown), To(218)}}},
    {{226}, {{WetScrollOf(214), To(202)}}},
    {{363, 376}, {{IfThenDraw(kAny, 256, 32), To(377)}}},
    {{366}, {{IfThenDraw(kAny, 256, 64), To(374)}}},
    {{371}, {{IfThenDraw(kAny, 256, 128), To(375)}}},
    {{390}, {{IfThenDraw(kShopStart, 256, 128), To(401)}}},
    {{392}, {{IfThenDraw(kAny, 256, 128), To(389)}}},
    {{393}, {{IfThenDraw(kAny, 256, 128), To(403)}}},
    {{399}, {{IfThenDraw(kAny, 256, 64), To(403)}}},
};

// Easy's only rows.
constexpr KindRule kEasyKindRules[] = {
    {{6, 50}, {{If(kKnown), Capacity(8)}}},
    {{10},
     {{IfThenDraw(kShopStart, 50, 5), To(18)},
      {IfThenDraw(kShopStart, 45, 30), Do(KindWithCapacity(35, 1))},
      {IfThenDraw(kNotShopStart, 40, 10), ByKnown(Kind(18), Kind(1))},
      {IfThenDraw(kNotShopStart, 30, 10), ByKnown(KindWithCapacity(35, 1), Kind(1))}}},
    {{12}, {{If(kFresh), To(2)}}},
    {{22}, {{DrawThen(60, 5, kNotForSale), To(16)}, {DrawThen(20, 5, kShopStart), To(16)}}},
    {{24}, {{If(kAny), AddRuleSeal()}}},
    {{34, 35}, {{If(kAny), Capacity(1)}}},
    {{61},
     {{IfThenDraw(kShopStart, 40, 5), Do(kNothing)},
      {IfThenDraw(kShopStart, 35, 5), Do(KindWithCapacity(76, 10))},
      {IfThenDraw(kShopStart, 30, 15), To(63)},
      {If(kShopStart), To(78)},
      {IfThenDraw(kNotShopStart, 36, 3), Do(kNothing)},
      {IfThenDraw(kNotShopStart, 33, 3), Do(KindWithCapacity(76, 10))},
      {IfThenDraw(kNotShopStart, 30, 15), ByKnown(Kind(63), Kind(46))},
      {If(kNotShopStart), ByKnown(Kind(78), Kind(46))}}},
    {{85},
     {{IfThenDraw(kShopStart, 65, 5), To(93)},
      {IfThenDraw(kShopStart, 60, 15), To(89)},
      {IfThenDraw(kShopStart, 45, 5), To(111)},
      {IfThenDraw(kShopStart, 40, 30), To(106)},
      {If(kShopStart), To(91)},
      {IfThenDraw(kNotShopStart, 65, 20), To(89)},
      {IfThenDraw(kNotShopStart, 45, 5), ByKnown(Kind(111), Kind(96))},
      {IfThenDraw(kNotShopStart, 40, 30), To(106)},
      {If(kNotShopStart), ByKnown(Kind(91), Kind(90))}}},
    {{90}, {{If(kShopOrKnown), Drawn(256, {128, Kind(112)}, {256, Kind(114)})}}},
    {{151}, {{IfThenDraw(kFresh, 256, 192), Drawn(192, {64, Kind(152)}, {192, Kind(153)})}}},
    {{223},
     {{DrawThen(16, 6, kKnown), Drawn(6, {5, Kind(215)}, {6, Kind(200)})},
      {DrawThen(35, 25, kShopStart), Drawn(25, {20, Kind(215)}, {25, Kind(200)})}}},
};

// One index per table, so that Hard can run the shared rows and its further rows in a single
// ApplyKindRules call.
constexpr IndexedKindRules kIndexedKindRules{kKindRules};
constexpr IndexedKindRules kIndexedHardKindRules{kHardKindRules};
constexpr IndexedKindRules kIndexedEasyKindRules{kEasyKindRules};

bool IsShopStart(game::ConstObjView item) { return hack::IsState80ItemAtFloorStart(item); }

// ---- The variants' numbers.

struct VariantItemValues {
    // With 2, the draws 0 and 1 pass, so 2 in 256; Easy's 4 doubles the chance.
    std::uint16_t bargainBelow;   // p of r(256) < p
    // The factor raises the buy price: a bargain here is a better item that costs more, not a
    // cheaper one.
    std::uint32_t bargainFactor;  // m
    // Compared for equality, so on Normal -29 and -31 both fail and only -30 fits.
    std::int32_t recipeNumber;    // kind 19's number for the recipe
    // When false, as on Easy, the capacity stays as the kind change leaves it.
    bool recipeClearsCapacity;
    SpoilOdds riceBalls;            // 154 -> 155
    std::uint16_t effectBelow;      // kind 153's effect, of 100
    // Weapons and shields above this are lowered on a new turn; an item at exactly the cap is
    // within it.
    std::int32_t numberCap;
};

// The initialisers are positional. A field inserted in the middle of the struct must be inserted
// at the same place in all three lists, or the numbers after it shift to the wrong field.
constexpr VariantItemValues kNormalValues{2, 10, -30, true, {25, 128}, 10, 40};
constexpr VariantItemValues kEasyValues{4, 5, -35, false, {12, 128}, 10, 45};
constexpr VariantItemValues kHardValues{2, 10, -30, true, {51, 192}, 30, 30};

// Normal is the fallback for whatever is neither Easy nor Hard. The result refers to a namespace
// constant, so callers may hold the reference.
const VariantItemValues& ValuesOf(SmpiVariant variant) {
    if (IsEasyVariant(variant)) return kEasyValues;
    return IsHardVariant(variant) ? kHardValues : kNormalValues;
}

// ---- Turn rules.

using item_properties::Bit20;
using item_properties::Description;
// Rows with a step of their own.
enum class TurnStep : std::uint8_t { kNone, kRiceBall153, kDeepScroll197, kSixthEquipped398 };
// kKeep is the default, so a pot row that says nothing about the number leaves it alone.
enum class NumberOnChange : std::uint8_t { kKeep, kZero };

// In pot `pot` the item becomes `into`, identified.
struct PotChange {
    // 0 means the row has no pot change, which is why rows without a pot part need no flag of
    // their own.
    std::uint16_t pot = 0;
    std::uint16_t into = 0;
    // Set only where the new kind needs a certain capacity; the default skips the SetSealCapacity
    // call.
    std::uint8_t capacity = kKeepCapacity;
    NumberOnChange number = NumberOnChange::kKeep;
};

// A row may combine properties, a step and a pot change, and each part left at its default does
// nothing. They run in that order, so the properties are written while the item still has the
// row's kind, before a pot turns it into another.
struct TurnRule {
    std::uint16_t kind = 0;
    item_properties::Properties properties{};
    TurnStep step = TurnStep::kNone;
    PotChange pot{};
};

constexpr TurnRule Strength(std::uint16_t kind, std::int32_t n) { return {.kind = kind, .properties = {.strength = n}}; }
// All three arguments have the same type, so a swapped pair still compiles. The order is pot, old
// kind, new kind: InPot(390, 130, 132) turns 130 into 132.
constexpr TurnRule InPot(std::uint16_t pot, std::uint16_t kind, std::uint16_t into) {
    return {.kind = kind, .pot = {.pot = pot, .into = into}};
}
constexpr std::uint16_t kStrengtheningPot = 390;
constexpr std::uint8_t kSlot0Seal = 42;
// Its rows stand only in the table of Normal and Hard, where they undo the conversions of pot 390:
// 130 becomes 132 there and goes back to 130 here. Easy has no such way back.
constexpr std::uint16_t kWeakeningPot = 393;

constexpr std::string_view kFadedScrollDescription = "邪気の力で文字が消えている";

// Every variant.
constexpr TurnRule kTurnRules[] = {
    Strength(2, 6),
    Strength(46, 6),
    Strength(3, 9),
    Strength(5, 12),
    Strength(11, 15),
    {.kind = 24, .properties = {.texts = Description("爆弾タイプに有効。\nヤリ印付き")}},
    Strength(29, 11),
    Strength(69, 11),
    {.kind = 34,
     .properties = {.strength = 50,
                    .texts = Description("この剣には意思があり、根性がある。\n合成不可"),
                    .bit20 = Bit20::kSet,
                    .firstSeal = kSlot0Seal}},
    Strength(37, 7),
    Strength(66, 7),
    Strength(39, 14),
    {.kind = 61, .properties = {.texts = Description("防御力だけでなく　攻撃力も増える。\n両手持ち"), .bit20 = Bit20::kClear}},
    {.kind = 76, .properties = {.strength = 0, .buy = 20000, .sell = 10000}},
    {.kind = 153, .step = TurnStep::kRiceBall153, .pot = {.pot = kStrengtheningPot, .into = 152}},
    {.kind = 398, .step = TurnStep::kSixthEquipped398},
    InPot(kStrengtheningPot, 130, 132),
    InPot(kStrengtheningPot, 131, 133),
    InPot(kStrengtheningPot, 148, 149),
    InPot(kStrengtheningPot, 155, 154),
    InPot(kStrengtheningPot, 157, 158),
    InPot(kStrengtheningPot, 166, 167),
    InPot(kStrengtheningPot, 169, 170),
    InPot(kStrengtheningPot, 181, 160),
    InPot(kStrengtheningPot, 376, 377),
};

// Normal and Hard.
constexpr TurnRule kNormalTurnRules[] = {
    Strength(14, 5),
    Strength(19, 30),
    {.kind = 36,
     .properties = {.strength = 1, .texts = Description("かなり恐ろしい武器である。\n合成不可"), .bit20 = Bit20::kSet}},
    Strength(40, 1),
    {.kind = 51, .pot = {.pot = kStrengtheningPot, .into = 72, .capacity = 6, .number = NumberOnChange::kZero}},
    {.kind = 72, .properties = {.strength = 5}, .pot = {.pot = kWeakeningPot, .into = 51, .number = NumberOnChange::kZero}},
    InPot(kWeakeningPot, 132, 130),
    InPot(kWeakeningPot, 133, 131),
    InPot(kWeakeningPot, 149, 148),
    InPot(kWeakeningPot, 152, 153),
    InPot(kWeakeningPot, 154, 155),
    InPot(kWeakeningPot, 158, 157),
    InPot(kWeakeningPot, 160, 181),
    InPot(kWeakeningPot, 167, 166),
    InPot(kWeakeningPot, 170, 169),
    InPot(kWeakeningPot, 377, 376),
};

// Used in place of the Normal table, not on top of it. Kind 51 therefore needs its own row here,
// and unlike Normal's row it sets no capacity for the resulting 72.
constexpr TurnRule kEasyTurnRules[] = {
    {.kind = 35,
     .properties = {.texts = Description("メキメキと力がつくという、不思議な武器。\n合成不可"),
                    .bit20 = Bit20::kSet,
                    .firstSeal = kSlot0Seal}},
    {.kind = 51, .pot = {.pot = kStrengtheningPot, .into = 72, .number = NumberOnChange::kZero}},
};

// Runs after the shared table and the Normal one, which Hard also uses.
constexpr TurnRule kHardTurnRules[] = {
    {.kind = 197, .step = TurnStep::kDeepScroll197},
};

// Shared by the turn step of kind 197 and the check of written scrolls; floor 94 itself already
// counts.
constexpr std::uint16_t kDeepFloor = 94;
constexpr std::uint16_t kFadedScrollEffect = 3949;
constexpr std::uint16_t kPotStrengthProof = 16;
constexpr std::uint16_t kPotStrength = 5;
// Index from zero into the snapshot's equipped items, so 5 is the sixth entry.
constexpr std::size_t kSixthEquipped = 5;

// Turns a setter's "something changed" answer into a mask, so that an item already in its final
// state causes no write.
WriteBackMask Changed(bool changed) { return changed ? WriteBack::kWholeRecord : 0; }

std::uint16_t CurrentFloor() { return game::TheGameSnapshot().currentFloor; }

// Handles the rows whose result depends on the floor, the equipment slot or the item's flags and
// so cannot be a plain property. A step whose condition fails returns 0 and leaves the item as it
// is.
WriteBackMask ApplyTurnStep(game::ObjView item, game::GameAddress address, TurnStep step,
                            const VariantItemValues& values) {
    switch (step) {
    case TurnStep::kNone: return 0;
    case TurnStep::kRiceBall153: return NameMinamoRiceBall(item, address, values.effectBelow);
    case TurnStep::kDeepScroll197: {
        if (CurrentFloor() < kDeepFloor) return 0;
        WriteBackMask mask = Changed(game::SetItemTexts(item, address, Description(kFadedScrollDescription)));
        // Compared before writing, because this runs on every new turn: without the test the whole
        // record would be marked for writing each time.
        if (item[ItemRecord::kScriptRoutine] != kFadedScrollEffect) {
            item.Set(ItemRecord::kScriptRoutine, kFadedScrollEffect);
            mask |= WriteBack::kWholeRecord;
        }
        return mask;
    }
    case TurnStep::kSixthEquipped398: {
        // Compares addresses, not kinds, so another item of kind 398 that is not in this slot
        // keeps its strength.
        if (address != game::TheGameSnapshot().equippedItems[kSixthEquipped]) return 0;
        const bool proof = (item[ItemRecord::kFlags] & ItemRecord::kFlagCorrosionProof) != 0;
        // Set again each turn from the current flag, so a pot that gains corrosion proofing goes
        // from 5 to 16 on a later turn.
        return Changed(game::SetItemBaseStrength(item, proof ? kPotStrengthProof : kPotStrength));
    }
    }
    return 0;
}

WriteBackMask ApplyPotChange(game::ObjView item, game::GameAddress address, const PotChange& pot) {
    // The test for 0 comes first, so rows without a pot never reach the contents lookup.
    if (pot.pot == 0 || !hack::IsTsuboContentOf(pot.pot, address)) return 0;
    // The kind changes first and the row's capacity and number are set after it, so they stand
    // whatever the change does to those fields. On Normal, kind 51 in pot 390 ends as an
    // identified 72 with capacity 6 and number 0.
    game::ChangeItemKind(item, pot.into);
    if (pot.capacity != kKeepCapacity) game::SetSealCapacity(item, pot.capacity);
    if (pot.number == NumberOnChange::kZero) game::SetItemNumber(item, 0);
    game::SetIdentified(item);
    return WriteBack::kWholeRecord;
}

WriteBackMask ApplyTurnRule(game::ObjView item, game::GameAddress address, const TurnRule& rule,
                            const VariantItemValues& values) {
    WriteBackMask mask = item_properties::ApplyProperties(item, address, rule.properties);
    mask |= ApplyTurnStep(item, address, rule.step, values);
    return mask | ApplyPotChange(item, address, rule.pot);
}

// Walks the shared table, then the variant's own, then Hard's. In the present tables no kind has
// two rows within one variant; a second row would still run after the first had changed the kind.
WriteBackMask ApplyTurnRules(game::ObjView item, game::GameAddress address, SmpiVariant variant) {
    const VariantItemValues& values = ValuesOf(variant);
    const std::span<const TurnRule> own = IsEasyVariant(variant) ? std::span<const TurnRule>(kEasyTurnRules)
                                                                 : std::span<const TurnRule>(kNormalTurnRules);
    // Empty for the other variants, which lets one loop serve all three.
    const std::span<const TurnRule> hard =
        IsHardVariant(variant) ? std::span<const TurnRule>(kHardTurnRules) : std::span<const TurnRule>();
    // Read once before the loop, so a kind gained from a pot waits for the next turn. Otherwise a
    // 51 that has just become 72 would also match the row of 72 further down the same table.
    const std::uint16_t kind = item[ItemRecord::kKind];
    WriteBackMask mask = 0;
    for (const std::span<const TurnRule> table : {std::span<const TurnRule>(kTurnRules), own, hard}) {
        for (const TurnRule& rule : table) {
            if (rule.kind == kind) mask |= ApplyTurnRule(item, address, rule, values);
        }
    }
    return mask;
}

// ---- New or changed items: bargains and data slots.

// Weapons and shields that never come as a bargain.
constexpr std::uint16_t kNoBargainKinds[] = {15, 16, 18, 38, 42, 43, 76, 77};
// The number given to a bargain weapon or shield; kinds 29 and 47 get the bigger one below.
constexpr std::uint16_t kBargainNumber = 4;
constexpr std::uint16_t kBargainNumberBig = 8;
constexpr std::uint16_t kBigBargainKinds[] = {29, 47};
constexpr std::int32_t kBargainThrowCount = 99;
// Both ends are included. A single piece or a stack of 16 gets neither throw data nor a bargain
// draw, and a bargain stack of 99 lies outside the range too.
constexpr std::int32_t kFewestThrown = 2;
constexpr std::int32_t kMostThrown = 15;
// r(256) < p, then the shop start.
bool IsBargain(game::ConstObjView item, const VariantItemValues& values) {
    // The number is drawn before the shop test on purpose of order: a draw is used up for items
    // outside shops as well, and testing the shop first would shift every later random result.
    const bool drew = game::GetRandomBelow(256) < values.bargainBelow;
    return drew && IsShopStart(item);
}

void RaiseBuyPrice(game::ObjView item, const VariantItemValues& values) {
    game::MultiplyBuyPrice(item, values.bargainFactor);
}

// Applies the variant's kind rules, then treats the item by the group its resulting kind belongs
// to. The order of the blocks also fixes the order of the random draws.
void ConvertNewItem(VeyraHackShinsouMPI& hack, game::ObjView item, SmpiVariant variant) {
    const VariantItemValues& values = ValuesOf(variant);
    if (IsEasyVariant(variant)) {
        ApplyKindRules(item, {&kIndexedEasyKindRules});
    } else if (IsHardVariant(variant)) {
        ApplyKindRules(item, {&kIndexedKindRules, &kIndexedHardKindRules});
    } else {
        ApplyKindRules(item, {&kIndexedKindRules});
    }
    // Read only after the kind rules, since they may have replaced the kind; everything below must
    // judge the new one.
    const std::uint16_t kind = item[ItemRecord::kKind];
    // IsBargain stands last, so excluded kinds and other item groups use up no draw here.
    if (game::IsWeaponOrShieldKind(kind) && !game::IsListed(kNoBargainKinds, kind) && IsBargain(item, values)) {
        RaiseBuyPrice(item, values);
        game::SetItemNumber(item, game::IsListed(kBigBargainKinds, kind) ? kBargainNumberBig : kBargainNumber);
        game::RemoveBlessingElseCurse(item);
    }
    if (game::IsRingKind(kind)) hack.SetRingData(item, RingCheck::kNewItem);
    if (game::IsStaffKind(kind) || game::IsTsuboKind(kind)) {
        // Decided before the data slots are filled, because SetStaffData and SetTsuboData take the
        // outcome as an argument.
        const ShopBargain bargain = IsBargain(item, values) ? ShopBargain::kGiven : ShopBargain::kNone;
        if (bargain == ShopBargain::kGiven) RaiseBuyPrice(item, values);
        if (game::IsStaffKind(kind)) hack.SetStaffData(item, bargain);
        else hack.SetTsuboData(item, bargain);
    }
    // Read before the throw block changes it, so the range test sees the stack as generated and
    // not the 99 of a bargain.
    const std::int32_t number = game::GetItemNumber(item);
    if (game::IsToutekiKind(kind) && number >= kFewestThrown && number <= kMostThrown) {
        hack.SetThrowData(item);
        if (IsBargain(item, values)) {
            RaiseBuyPrice(item, values);
            game::SetItemNumber(item, kBargainThrowCount);
        }
    }
}

// ---- Every tick.

constexpr std::uint8_t kSingleSeals[] = {51, 93};
constexpr std::uint16_t kRecipeKind = 19;
constexpr std::uint16_t kRecipeResult = 36;
// Must fill the first three slots in just this order: 42, 41, 43 fits, 41, 42, 43 does not.
constexpr std::array<std::uint8_t, 3> kRecipeSeals{42, 41, 43};

// Later copies of seals 51 and 93 below the count (at most 16) are emptied.
bool ClearRepeatedSeals(game::ObjView item) {
    const auto slots = item[ItemRecord::kSealIds];
    // Capping the stored count keeps the end of the search inside the slot array.
    const std::size_t count = std::min<std::size_t>(item[ItemRecord::kSealCount], game::kSealSlotCount);
    bool removed = false;
    for (const std::uint8_t id : kSingleSeals) {
        const auto first = std::find(slots.begin(), slots.begin() + count, id);
        // Starts one past the first copy, which is kept; if there is none, it starts at the end
        // and the loop does not run. Slots 51, 7, 51, 93 become 51, 7, 0, 93. The gap stays until
        // CleanSeals calls NormaliseSeals.
        for (auto it = first == slots.begin() + count ? first : first + 1; it != slots.begin() + count; ++it) {
            if (*it != id) continue;
            *it = 0;
            removed = true;
        }
    }
    return removed;
}

// Turns kind 19 into kind 36 when the number and the leading seals fit, and returns false with the
// item untouched otherwise. Seals after the third slot are not looked at.
bool ApplySealRecipe(game::ObjView item, const VariantItemValues& values) {
    const auto slots = item[ItemRecord::kSealIds];
    if (slots[0] == 0 || item[ItemRecord::kKind] != kRecipeKind || game::GetItemNumber(item) != values.recipeNumber ||
        !std::equal(kRecipeSeals.begin(), kRecipeSeals.end(), slots.begin())) {
        return false;
    }
    game::ChangeItemKind(item, kRecipeResult);
    if (values.recipeClearsCapacity) game::SetSealCapacity(item, 0);
    // Otherwise the recipe's negative number could pass on to the new weapon.
    game::SetItemNumber(item, 0);
    return true;
}

WriteBackMask CleanSeals(game::ObjView item, game::GameAddress address, const VariantItemValues& values) {
    // Equipped items are left out, so a recipe or a repeated seal takes effect only once the item
    // is taken off.
    if (!game::IsWeaponOrShieldKind(item[ItemRecord::kKind]) || game::IsEquippedWeaponOrShield(address)) return 0;
    // Runs before the recipe, which therefore compares the slots with the repeats already emptied.
    const bool removed = ClearRepeatedSeals(item);
    // The recipe call must stay on the left of the &&. With the operands swapped, a removed seal
    // would end the test early and the recipe would be skipped on that tick.
    if (!ApplySealRecipe(item, values) && !removed) return 0;
    game::NormaliseSeals(item);
    game::SetIdentified(item);
    return WriteBack::kWholeRecord;
}

constexpr std::uint16_t kBlankScrolls[] = {215, 225};
constexpr std::uint16_t kFadedScrollKind = 197;

// An item is either a rice ball or a scroll, so a spoiled ball returns at once. The scroll part is
// Hard's alone and acts on kinds 215 and 225 that carry 197 as their written kind, from floor 94.
WriteBackMask ConvertRiceBallsAndScrolls(game::ObjView item, SmpiVariant variant) {
    const VariantItemValues& values = ValuesOf(variant);
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (const WriteBackMask spoiled = SpoilRiceBall(item, values.riceBalls); spoiled != 0) return spoiled;
    if (IsHardVariant(variant) && game::IsListed(kBlankScrolls, kind) && CurrentFloor() >= kDeepFloor &&
        item[ItemRecord::kWrittenKind] == kFadedScrollKind) {
        // The kind passed is the item's own, so a 215 stays a 215 and does not turn into the
        // written 197.
        game::ChangeItemKind(item, kind);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

// ---- New turn: bracelets, +N cap, pots.

constexpr std::int32_t kPotTotalSize = 8;

// Reads the kind afresh, so an item that a pot changed earlier in the same turn is checked as what
// it has become.
WriteBackMask CheckOnNewTurn(VeyraHackShinsouMPI& hack, game::ObjView item, SmpiVariant variant) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    WriteBackMask mask = 0;
    if (game::IsRingKind(kind)) mask |= static_cast<WriteBackMask>(hack.SetRingData(item, RingCheck::kNewTurn));
    if (game::IsWeaponOrShieldKind(kind)) {
        const std::int32_t cap = ValuesOf(variant).numberCap;
        // The single | is needed: with || a lowered weapon number would skip the shield call.
        mask |= Changed(game::LowerWeaponNumber(item, cap) | game::LowerShieldNumber(item, cap));
    }
    if (IsHardVariant(variant) && game::IsTsuboKind(kind)) {
        mask |= Changed(game::LimitTsuboTotalSize(item, kPotTotalSize));
    }
    return mask;
}

constexpr std::uint16_t kClearProofKind = 216;
constexpr std::uint16_t kClearProofFirstFloor = 106;
constexpr std::uint16_t kClearProofLastFloor = 9999;
constexpr game::ItemTexts kClearProofTexts{"クリア証明の巻物", "くりあしょうめい", "これを読むと晴れてダンジョンクリアだ!"};

}  // namespace

}  // namespace item_rules

// Tick steps run on every call, and the turn steps only after the turn counter test. The
// conversion comes first so that seals it adds are already there for CleanSeals.
game::WriteBackMask ConvertSmpiItem(VeyraHackShinsouMPI& hack, game::ObjView item, game::GameAddress address) {
    namespace rules = item_rules;
    const SmpiVariant variant = hack.Variant();
    game::WriteBackMask mask = 0;
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        rules::ConvertNewItem(hack, item, variant);
        // Set without asking whether a rule matched, so a newly seen item is written back even if
        // nothing in it changed.
        mask |= game::WriteBack::kWholeRecord;
    }
    mask |= rules::CleanSeals(item, address, rules::ValuesOf(variant));
    mask |= rules::ConvertRiceBallsAndScrolls(item, variant);
    // The mask gathered so far must be returned here, or changes made between turns would be lost.
    if (!hack::TurnCounterChanged()) return mask;
    mask |= rules::ApplyTurnRules(item, address, variant);
    return mask | rules::CheckOnNewTurn(hack, item, variant);
}

// The turn test stands first, so on most ticks neither the kind nor the floor is looked at.
game::WriteBackMask WriteClearProofTexts(game::ObjView item, game::GameAddress address) {
    namespace rules = item_rules;
    if (!hack::TurnCounterChanged() || item[game::ItemRecord::kKind] != rules::kClearProofKind ||
        !hack::IsFloorInRange(rules::kClearProofFirstFloor, rules::kClearProofLastFloor)) {
        return 0;
    }
    return rules::Changed(game::SetItemTexts(item, address, rules::kClearProofTexts));
}

}  // namespace hacks::shinsou_mpi
