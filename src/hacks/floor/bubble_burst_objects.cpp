// The item, monster and equipment hooks of the two BubbleBurst economies.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/equip_seal_bonus.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/item_rules.h"
#include "hacks/floor/bubble_burst.h"

namespace hacks {

namespace bubble_object_rows {

using game::BlessCurse;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBackMask;
using Rec = game::MonsterStatusRecord;
using Base = VeyraHackBubbleBurstBase;

// The economies a row holds for.
enum class Economies : std::uint8_t { kBoth, kBubbleBurstOnly, kPrototypeOnly };
constexpr bool HoldsFor(Economies economies, BubbleVariant variant) {
    switch (economies) {
        case Economies::kBoth: return true;
        case Economies::kBubbleBurstOnly: return variant == BubbleVariant::kBubbleBurst;
        case Economies::kPrototypeOnly: return variant == BubbleVariant::kPrototype;
    }
    return false;
}

// What the economies do differently with objects.
struct BubbleObjectRules {
    // The number of the pot the first carried item becomes at Inflation:
    // first + a draw below spread (0: no draw).
    std::int32_t inflationPotFirst;
    // Pot numbers run from first to first + spread - 1: a first of 3 with a spread of 3 gives 3 to
    // 5, while 4 with 0 gives a fixed 4.
    std::uint32_t inflationPotSpread;
    bool rewritesSecondCarriedItem;
    bool widensBubbleArms;
    bool writesTexts;
    // When false, type 173 is scaled by kScaleRows like other monsters. Its colour and routines on
    // floors 86 to 99 do not depend on this.
    bool makesBubbleGamara;
    bool namesBubbleSlime;
    // Lets ObjConvertMonster copy kHolderRoutines on each new turn to a gamara that holds an item.
    bool copiesHolderRoutines;
};
constexpr BubbleObjectRules kBubbleBurstRules{.inflationPotFirst = 4, .inflationPotSpread = 0,
                                              .rewritesSecondCarriedItem = true, .widensBubbleArms = true,
                                              .writesTexts = true, .makesBubbleGamara = true,
                                              .namesBubbleSlime = true, .copiesHolderRoutines = true};
constexpr BubbleObjectRules kPrototypeRules{.inflationPotFirst = 3, .inflationPotSpread = 3,
                                            .rewritesSecondCarriedItem = false, .widensBubbleArms = false,
                                            .writesTexts = false, .makesBubbleGamara = false,
                                            .namesBubbleSlime = false, .copiesHolderRoutines = false};
constexpr const BubbleObjectRules& RulesOf(BubbleVariant variant) {
    return variant == BubbleVariant::kPrototype ? kPrototypeRules : kBubbleBurstRules;
}

// A set of economy states.
using StateSet = std::uint8_t;
// One bit per state: In({5, 6}) is 32 + 64 = 96. The set is 8 bits wide, so states must lie in 0
// to 7.
constexpr StateSet In(std::initializer_list<int> states) {
    StateSet set = 0;
    for (const int state : states) set = static_cast<StateSet>(set | 1u << state);
    return set;
}
// Starts from all seven states, 127, and drops one bit: AllBut(0) is 126.
constexpr StateSet AllBut(int state) { return static_cast<StateSet>(In({0, 1, 2, 3, 4, 5, 6}) & ~(1u << state)); }
// The range is tested before the shift, since shifting by a negative count is undefined. A state
// outside 0 to 7 is in no set.
constexpr bool Has(StateSet set, std::int32_t state) { return state >= 0 && state < 8 && (set >> state & 1u) != 0; }

// ---- New items.

constexpr std::uint16_t kGitanPile = game::ItemKind::kGitanPile;
constexpr std::uint16_t kBubblePot = 388;
constexpr std::int32_t kBubblePotNumber = 6;
// Floors where the first carried item stays as it is at Bubble.
constexpr std::uint16_t kFirstAllBubbleFloor = 86;
constexpr std::uint16_t kLastAllBubbleFloor = 90;
constexpr int kFirstCarried = 1;
constexpr int kSecondCarried = 2;
// The floor's rewrite counter when the second carried item is rewritten.
constexpr std::uint8_t kSecondCarriedCount = 1;
// One of these is picked by a random index. Kinds 27 and 64 are in kWidenedArms too, so they get
// their seal capacity in the same pass.
constexpr std::uint16_t kSecondCarriedKinds[] = {27, 28, 64, 67};
constexpr std::uint16_t kWidenedArms[] = {27, 64};
constexpr int kWidenedSealCapacity = 7;
constexpr std::int32_t kSoldOffNumber = 44;

// Blessings and curses of new items: the sector's states and the column.
enum class NewItemClass : std::uint8_t { kGrass, kBraceletScrollStaff, kBraceletPot, kScroll };
// kSellOff turns the item into a Gitan pile of number 44, whatever the item was worth.
enum class NewItemRule : std::uint8_t { kBless, kSellOff, kCurse };
struct NewItemRow {
    NewItemClass itemClass;
    BubbleSector sector;
    StateSet states;
    NewItemRule rule;
};
// Rows that share a kind of item have separate states, so a given kind matches at most one row: a
// scroll is blessed at 0 and 1, cursed at 5 and sold off at 6. Keep them apart when adding rows,
// as matching rows run one after the other.
constexpr NewItemRow kNewItemRows[] = {
    {NewItemClass::kGrass, BubbleSector::kFood, In({0, 1}), NewItemRule::kBless},
    {NewItemClass::kBraceletScrollStaff, BubbleSector::kSundries, In({0, 1}), NewItemRule::kBless},
    {NewItemClass::kBraceletPot, BubbleSector::kSundries, In({5, 6}), NewItemRule::kSellOff},
    {NewItemClass::kScroll, BubbleSector::kSundries, In({6}), NewItemRule::kSellOff},
    {NewItemClass::kScroll, BubbleSector::kSundries, In({5}), NewItemRule::kCurse},
};

// The classes overlap: a bracelet belongs to kBraceletScrollStaff and kBraceletPot, a scroll to
// kBraceletScrollStaff and kScroll. The states in kNewItemRows decide which of the two takes
// effect.
bool IsOfNewItemClass(NewItemClass itemClass, std::uint16_t kind) {
    switch (itemClass) {
        case NewItemClass::kGrass: return game::IsGrassKind(kind);
        case NewItemClass::kBraceletScrollStaff:
            return game::IsRingKind(kind) || game::IsScrollKind(kind) || game::IsStaffKind(kind);
        case NewItemClass::kBraceletPot: return game::IsRingKind(kind) || game::IsTsuboKind(kind);
        case NewItemClass::kScroll: return game::IsScrollKind(kind);
    }
    return false;
}

// The number is set after the change of kind and only if that succeeded, so a refused change
// leaves the number alone. Once the kind has changed the answer is true, whatever number the item
// had.
bool BecomeKind(game::ObjView item, std::uint16_t kind, std::int32_t number) {
    if (!game::ChangeItemKind(item, kind)) return false;
    game::SetItemNumber(item, number);
    return true;
}

// The first carried item of the floor becomes a pot; at Bubble arms the
// second becomes one of the bubble arms.
bool RewriteCarriedItem(game::ObjView item, const Base& hack, const BubbleObjectRules& rules) {
    const std::int32_t sundries = hack.StateOf(BubbleSector::kSundries);
    // Each path in this block returns, so a first carried item never reaches the rule for the
    // second one.
    if (hack::IsState16ItemUnderLimit(item, kFirstCarried)) {
        if (sundries == Base::kBubble && !hack::IsFloorNumberInRange(kFirstAllBubbleFloor, kLastAllBubbleFloor)) {
            return BecomeKind(item, kBubblePot, kBubblePotNumber);
        }
        if (sundries == Base::kInflation) {
            // With a spread of 0 the rule relies on the draw giving 0, so that the pot number is
            // exactly inflationPotFirst.
            const auto drawn = static_cast<std::int32_t>(game::GetRandomBelow(rules.inflationPotSpread));
            return BecomeKind(item, kBubblePot, rules.inflationPotFirst + drawn);
        }
        return false;
    }
    // Items under the limit of 1 have already returned above, which leaves the second one for this
    // test. The floor's counter must also stand at 1 and the arms sector at Bubble.
    if (rules.rewritesSecondCarriedItem && hack::IsState16ItemUnderLimit(item, kSecondCarried) &&
        hack::TheHackContext().floorStateCounter == kSecondCarriedCount &&
        hack.StateOf(BubbleSector::kArms) == Base::kBubble) {
        const std::uint16_t kind = kSecondCarriedKinds[game::GetRandomBelow(std::size(kSecondCarriedKinds))];
        if (!game::ChangeItemKind(item, kind)) return false;
        // The state was made for the old kind, so it is rolled again once the new kind is in
        // place.
        game::RerollItemState(item);
        return true;
    }
    return false;
}

// The rewrite comes first because the later steps read the item's kind again: a second item turned
// into kind 27 is widened to 7 seals in this same call.
bool ApplyNewItemRules(game::ObjView item, const Base& hack, const BubbleObjectRules& rules) {
    bool changed = RewriteCarriedItem(item, hack, rules);
    if (rules.widensBubbleArms && std::ranges::find(kWidenedArms, item[ItemRecord::kKind]) != std::end(kWidenedArms)) {
        changed |= game::SetSealCapacity(item, kWidenedSealCapacity);
    }
    for (const NewItemRow& row : kNewItemRows) {
        // The kind is read afresh for each row, so a row judges what an earlier one has made of
        // the item.
        if (!Has(row.states, hack.StateOf(row.sector)) || !IsOfNewItemClass(row.itemClass, item[ItemRecord::kKind])) {
            continue;
        }
        switch (row.rule) {
            case NewItemRule::kBless: changed |= game::SetBlessCurseState(item, BlessCurse::kBlessed); break;
            case NewItemRule::kSellOff: changed |= BecomeKind(item, kGitanPile, kSoldOffNumber); break;
            case NewItemRule::kCurse: changed |= game::SetBlessCurseState(item, BlessCurse::kCursed); break;
        }
    }
    return changed;
}

// ---- Every new turn: texts.

struct BubbleItemText {
    std::uint16_t kind;
    game::ItemTexts texts;
};
// Looked up by kind on each new turn, for the economy whose writesTexts is set. Kinds 27 and 64
// are also the arms that ApplyNewItemRules widens.
constexpr BubbleItemText kBubbleItemTexts[] = {
    {27, {"バブルウィップ", "ばぶるうぃっぷ", ""}},
    {64, {"バブルシールド", "ばぶるしーるど", ""}},
    {65, {"幸景気の盾", "こうけいきのたて", "景気が良くなりやすくなる。"}},
    {69, {"不景気の盾", "ふけいきのたて", "景気が悪くなりやすくなる。"}},
};

// ---- Every new turn: prices and strengths by state and column.

enum class ItemColumn : std::uint8_t { kArms, kRiceBall, kGrass, kBracelet, kScroll, kStaff, kPot };
// Must equal the number of ItemColumn values: it sizes kColumnSectors and each row of kPriceTable,
// and both are indexed by the column.
constexpr std::size_t kColumnCount = 7;
// The sector whose state a column follows, by ItemColumn.
constexpr std::array<BubbleSector, kColumnCount> kColumnSectors{
    BubbleSector::kArms,     BubbleSector::kFood,     BubbleSector::kFood,     BubbleSector::kSundries,
    BubbleSector::kSundries, BubbleSector::kSundries, BubbleSector::kSundries,
};
// A kind the hack's own custom items take.
bool IsCustomItemKind(const Base& hack, std::uint16_t kind) {
    return std::ranges::any_of(hack.OriginalItems(),
                               [kind](const hack::OriginalItemEntry& entry) { return entry.itemKind == kind; });
}

// The hack's custom scrolls keep their own prices.
std::optional<ItemColumn> ColumnOfKind(const Base& hack, std::uint16_t kind) {
    if (game::IsWeaponKind(kind) || game::IsShieldKind(kind)) return ItemColumn::kArms;
    if (game::IsOnigiriKind(kind)) return ItemColumn::kRiceBall;
    if (game::IsGrassKind(kind)) return ItemColumn::kGrass;
    if (game::IsRingKind(kind)) return ItemColumn::kBracelet;
    if (game::IsScrollKind(kind)) {
        // Without a column ApplyTurnRules stops early, so these scrolls skip the turn rules as
        // well as the price. ApplyNewItemRules has no such test and still treats a new one as a
        // scroll.
        if (IsCustomItemKind(hack, kind)) return std::nullopt;
        return ItemColumn::kScroll;
    }
    if (game::IsStaffKind(kind)) return ItemColumn::kStaff;
    if (game::IsTsuboKind(kind)) return ItemColumn::kPot;
    return std::nullopt;
}

// kDefinition leaves the value alone. It is the default, so a cell that names no strength
// operation keeps the definition's strength.
enum class ValueOp : std::uint8_t { kDefinition, kAdd, kDivide, kZero, kTimes };
// A price operation (buy and sell: add b and s; divide or multiply both by
// b) and, for arms, a strength operation (by b).
struct ValueCell {
    ValueOp op = ValueOp::kDefinition;
    std::int32_t b = 0;
    std::int32_t s = 0;
};
struct PriceCell {
    ValueCell price;
    ValueCell strength;
};
constexpr PriceCell Definition() { return {}; }
constexpr PriceCell Plus(std::int32_t buy, std::int32_t sell) { return {{ValueOp::kAdd, buy, sell}, {}}; }
constexpr PriceCell Divided(std::int32_t k) { return {{ValueOp::kDivide, k, 0}, {}}; }
constexpr PriceCell Times(std::int32_t k) { return {{ValueOp::kTimes, k, 0}, {}}; }
constexpr PriceCell Zero() { return {{ValueOp::kZero, 0, 0}, {}}; }
// Wraps a finished cell and keeps its price part: StrengthTimes(5, Plus(30000, 15000)) raises both
// prices by those sums and multiplies the strength by 5.
constexpr PriceCell StrengthTimes(std::int32_t k, PriceCell cell) { return {cell.price, {ValueOp::kTimes, k, 0}}; }
constexpr PriceCell StrengthDivided(std::int32_t k, PriceCell cell) { return {cell.price, {ValueOp::kDivide, k, 0}}; }
constexpr PriceCell StrengthZero(PriceCell cell) { return {cell.price, {ValueOp::kZero, 0, 0}}; }

// One row per EconomyState in enum order, 0 for Bubble to 6 for Burst. The row of Stable changes
// nothing, and from Depression on the prices are divided or set to zero.
constexpr std::size_t kStateCount = 7;
// By state, then by ItemColumn: arms, rice balls, grass, bracelets, scrolls, staffs, pots.
constexpr std::array<std::array<PriceCell, kColumnCount>, kStateCount> kPriceTable{{
    {StrengthTimes(5, Plus(30000, 15000)), Plus(10000, 5000), Plus(5000, 2500), Plus(20000, 10000),
     Plus(10000, 5000), Plus(10000, 5000), Plus(10000, 5000)},
    {StrengthTimes(2, Plus(10000, 5000)), Times(3), Plus(3000, 1500), Plus(10000, 5000), Plus(5000, 2500),
     Plus(5000, 2500), Plus(5000, 2500)},
    {Plus(3000, 1500), Times(2), Definition(), Plus(3000, 1500), Plus(1000, 500), Plus(1500, 750), Plus(3000, 1500)},
    {Definition(), Definition(), Definition(), Definition(), Definition(), Definition(), Definition()},
    {Divided(2), Divided(2), Divided(2), Divided(2), Divided(2), Divided(2), Divided(2)},
    {StrengthDivided(2, Divided(4)), Zero(), Zero(), Divided(4), Divided(4), Divided(4), Divided(4)},
    {StrengthZero(Zero()), Zero(), Zero(), Zero(), Zero(), Zero(), Zero()},
}};
// Cells an economy holds in place of the table's.
struct PriceCellOverride {
    BubbleVariant variant;
    std::int32_t state;
    ItemColumn column;
    PriceCell cell;
};
// The price part equals the table's cell; the strength differs, being multiplied by 3 in place of
// 5.
constexpr PriceCellOverride kPriceOverrides[] = {
    {BubbleVariant::kPrototype, Base::kBubble, ItemColumn::kArms, StrengthTimes(3, Plus(30000, 15000))},
};

// A state outside the scale keeps the definition's values.
const PriceCell& PriceCellOf(BubbleVariant variant, std::int32_t state, ItemColumn column) {
    for (const PriceCellOverride& row : kPriceOverrides) {
        if (row.variant == variant && row.state == state && row.column == column) return row.cell;
    }
    // The Stable cell of arms is Definition(), which changes nothing, so it can serve for any
    // column.
    if (state < 0 || static_cast<std::size_t>(state) >= kStateCount) return kPriceTable[Base::kStable][0];
    return kPriceTable[static_cast<std::size_t>(state)][static_cast<std::size_t>(column)];
}

// The caller passes b as the amount for a buy price and s for a sell price; add matters for kAdd
// alone. Division drops the fraction, so 75 divided by 2 is 37. The divisors in the tables are 2
// and 4, and a new one must not be 0.
std::int64_t Applied(const ValueCell& cell, std::int64_t value, std::int32_t add) {
    switch (cell.op) {
        case ValueOp::kDefinition: return value;
        case ValueOp::kAdd: return value + add;
        case ValueOp::kDivide: return value / cell.b;
        case ValueOp::kZero: return 0;
        case ValueOp::kTimes: return value * cell.b;
    }
    return value;
}

// Kind 64 counts as this strength.
constexpr std::uint16_t kBubbleShield = 64;
// Replaces the definition's strength before the state's operation. In BubbleBurst that makes 7 x 5
// = 35 at Bubble, 14 at Inflation and 7 / 2 = 3 at Deflation; in the prototype it makes 21 at
// Bubble.
constexpr std::int64_t kBubbleShieldStrength = 7;

// Works from the pristine definition and not from the item's present values. Running it on every
// new turn therefore gives the same result, instead of raising or halving the price again each
// time.
bool ApplyPriceCell(game::ObjView item, std::uint16_t kind, ItemColumn column, const PriceCell& cell) {
    const game::ItemDefinition definition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
    if (definition.IsEmpty()) return false;
    bool changed = game::SetItemPrices(item, Applied(cell.price, definition.buyPrice, cell.price.b),
                                       Applied(cell.price, definition.sellPrice, cell.price.s), game::kKeepPrice);
    if (column == ItemColumn::kArms) {
        const std::int64_t strength = kind == kBubbleShield ? kBubbleShieldStrength : definition.baseStrength;
        constexpr std::int64_t kMostStrength = std::numeric_limits<std::uint16_t>::max();
        // Clamped before the cast, as a product above 65535 would wrap round to a small strength.
        const std::int64_t scaled = std::clamp<std::int64_t>(Applied(cell.strength, strength, 0), 0, kMostStrength);
        changed |= game::SetItemBaseStrength(item, static_cast<std::uint16_t>(scaled));
    }
    return changed;
}

// ---- Every new turn: kinds, blessings and curses by state and column.

enum class TurnRule : std::uint8_t { kBless, kCurse, kProof, kUnproof, kSpendBracelet, kEmptyStaff, kBecome };
// Negative, so it cannot be confused with a number that a row writes, such as 0.
inline constexpr std::int32_t kOwnNumber = -1;
struct TurnRuleRow {
    ItemColumn column;
    StateSet states;
    TurnRule rule;
    Economies economies = Economies::kBoth;
    // kBecome: the kind (unless the item is of it already) and the number,
    // or kOwnNumber.
    std::uint16_t kind = 0;
    std::int32_t number = kOwnNumber;
};
constexpr TurnRuleRow Become(ItemColumn column, StateSet states, std::uint16_t kind, std::int32_t number = kOwnNumber) {
    return {column, states, TurnRule::kBecome, Economies::kBoth, kind, number};
}
// All matching rows run, in this order, for the column found before the first of them. A bracelet
// at Burst loses its proofing, is cursed and is then worn down; at Bubble it is proofed, and the
// AllBut(0) row takes that away again in the other states.
constexpr TurnRuleRow kTurnRules[] = {
    Become(ItemColumn::kRiceBall, In({5}), 150),
    Become(ItemColumn::kRiceBall, In({6}), kGitanPile, 0),
    {ItemColumn::kGrass, In({5}), TurnRule::kCurse},
    Become(ItemColumn::kGrass, In({6}), 170),
    {ItemColumn::kBracelet, In({0}), TurnRule::kProof},
    {ItemColumn::kBracelet, AllBut(0), TurnRule::kUnproof},
    {ItemColumn::kBracelet, In({5, 6}), TurnRule::kCurse},
    {ItemColumn::kBracelet, In({6}), TurnRule::kSpendBracelet},
    {ItemColumn::kStaff, In({0}), TurnRule::kBless},
    {ItemColumn::kStaff, In({6}), TurnRule::kCurse},
    {ItemColumn::kStaff, In({5}), TurnRule::kCurse, Economies::kPrototypeOnly},
    {ItemColumn::kStaff, In({6}), TurnRule::kEmptyStaff},
    {ItemColumn::kPot, In({6}), TurnRule::kProof, Economies::kPrototypeOnly},
};

// A bracelet whose counter is at least this is worn down to 1.
constexpr std::uint16_t kSpentBraceletFrom = 2;
constexpr std::uint16_t kSpentBracelet = 1;

bool ApplyTurnRule(game::ObjView item, const TurnRuleRow& row) {
    switch (row.rule) {
        case TurnRule::kBless: return game::SetBlessCurseState(item, BlessCurse::kBlessed);
        case TurnRule::kCurse: return game::SetBlessCurseState(item, BlessCurse::kCursed);
        case TurnRule::kProof: return hack::SetItemCorrosionProof(item, true);
        case TurnRule::kUnproof: return hack::SetItemCorrosionProof(item, false);
        case TurnRule::kSpendBracelet:
            // A counter of 5 becomes 1, while 0 and 1 stay, so a bracelet at 0 is not raised to 1.
            if (game::GetItemDurability(item) < kSpentBraceletFrom) return false;
            // The single | makes both calls run; || would skip the second one after a change in
            // the first.
            return game::SetItemDurability(item, kSpentBracelet) | game::SetItemAuxValue(item, kSpentBracelet);
        case TurnRule::kEmptyStaff:
            // A staff already at 0 reports no change, so this rule alone asks for no write-back on
            // later turns.
            if (game::GetItemNumber(item) == 0) return false;
            game::SetItemNumber(item, 0);
            return true;
        case TurnRule::kBecome:
            // The rule comes round on each new turn, so an item that already has the kind must be
            // left alone, or it would be converted again every time.
            if (item[ItemRecord::kKind] == row.kind || !game::ChangeItemKind(item, row.kind)) return false;
            if (row.number != kOwnNumber) game::SetItemNumber(item, row.number);
            return true;
    }
    return false;
}

// The rice ball's +458 from the definition of another kind; every other
// rice ball keeps its own kind's.
inline constexpr std::uint16_t kAnyRiceBall = 0;
struct RiceRoutineRow {
    std::int32_t food;
    // A list shorter than three leaves 0 in the last place. A 0 stands for every rice ball in the
    // first place only.
    std::array<std::uint16_t, 3> kinds;
    std::uint16_t from;
    Economies economies = Economies::kBoth;
};
// The economies differ at Inflation alone: kind 150 takes the routine of 149 in BubbleBurst and
// keeps its own in the prototype.
constexpr RiceRoutineRow kRiceRoutineRows[] = {
    {Base::kBubble, {kAnyRiceBall}, 151},
    {Base::kInflation, {147, 148, 150}, 149, Economies::kBubbleBurstOnly},
    {Base::kInflation, {147, 148}, 149, Economies::kPrototypeOnly},
    {Base::kProsperity, {147, 150}, 148},
    {Base::kDepression, {148, 149}, 147},
};

// The first row that fits decides. With food at Prosperity, kinds 147 and 150 answer 148, while
// 149 fits no row and answers itself. ApplyTurnRules writes that answer too, which puts a kind's
// own routine back once the state that replaced it has passed.
std::uint16_t RiceRoutineKind(BubbleVariant variant, std::int32_t food, std::uint16_t kind) {
    for (const RiceRoutineRow& row : kRiceRoutineRows) {
        if (row.food != food || !HoldsFor(row.economies, variant)) continue;
        if (row.kinds[0] == kAnyRiceBall || std::ranges::find(row.kinds, kind) != row.kinds.end()) return row.from;
    }
    return kind;
}

// The texts come first, as they go by kind and need no column. The price cell, the column's rules
// and the rice ball routine all follow the state of the column's sector.
bool ApplyTurnRules(game::ObjView item, game::GameAddress address, const Base& hack, BubbleVariant variant) {
    // Read once for the whole pass: an item that a rule below converts has its new kind looked up
    // on the next new turn.
    const std::uint16_t kind = item[ItemRecord::kKind];
    bool changed = false;
    if (RulesOf(variant).writesTexts) {
        for (const BubbleItemText& text : kBubbleItemTexts) {
            if (text.kind == kind) changed |= game::SetItemTexts(item, address, text.texts);
        }
    }
    const std::optional<ItemColumn> column = ColumnOfKind(hack, kind);
    // Texts may have been written already, so the answer is what has changed so far and not simply
    // false.
    if (!column) return changed;
    const std::int32_t state = hack.StateOf(kColumnSectors[static_cast<std::size_t>(*column)]);
    changed |= ApplyPriceCell(item, kind, *column, PriceCellOf(variant, state, *column));
    for (const TurnRuleRow& row : kTurnRules) {
        if (row.column == *column && Has(row.states, state) && HoldsFor(row.economies, variant)) {
            changed |= ApplyTurnRule(item, row);
        }
    }
    if (*column == ItemColumn::kRiceBall) {
        if (const auto routine = game::ScriptRoutineOfKind(RiceRoutineKind(variant, state, kind))) {
            changed |= item.Set(ItemRecord::kScriptRoutine, *routine);
        }
    }
    return changed;
}

// ---- Monsters.

constexpr std::uint16_t kStatusCap = 0x7FFF;
constexpr std::uint16_t kSpeedCap = 8;

enum class StatusOp : std::uint8_t { kTimes, kSetTo, kPlusThenTimes, kSpeedUp };
struct ScaleRow {
    Economies economies;
    std::int32_t state;
    StatusOp op;
    game::StatusWord field = Rec::kMaxHp;
    double factor = 1;
    // Its meaning depends on op: the new value for kSetTo, the amount added first for
    // kPlusThenTimes, the steps for kSpeedUp. kTimes does not read it.
    std::uint16_t value = 0;
};
constexpr ScaleRow Times(Economies e, std::int32_t state, game::StatusWord field, double factor) {
    return {e, state, StatusOp::kTimes, field, factor};
}
constexpr ScaleRow SetTo(Economies e, std::int32_t state, game::StatusWord field, std::uint16_t value) {
    return {e, state, StatusOp::kSetTo, field, 1, value};
}
// The addition comes before the factor: an attack of 40 with 25 and 2 becomes (40 + 25) x 2 = 130.
constexpr ScaleRow PlusTimes(Economies e, std::int32_t state, game::StatusWord field, std::uint16_t add,
                             double factor) {
    return {e, state, StatusOp::kPlusThenTimes, field, factor, add};
}
// The field and the factor are fillers here, as ApplyScaleRow hands nothing but the steps and the
// cap to AddSpeed.
constexpr ScaleRow SpeedUp(Economies e, std::int32_t state, std::uint16_t steps) {
    return {e, state, StatusOp::kSpeedUp, Rec::kMaxHp, 1, steps};
}

constexpr Economies kBb = Economies::kBubbleBurstOnly;
constexpr Economies kProto = Economies::kPrototypeOnly;
constexpr Economies kBoth = Economies::kBoth;
// By the monsters state; each value at most kStatusCap, the speed at most kSpeedCap.
constexpr ScaleRow kScaleRows[] = {
    Times(kBb, 0, Rec::kAttack, 3), Times(kBb, 0, Rec::kAttack2, 3), Times(kBb, 0, Rec::kDefence, 3),
    Times(kBb, 0, Rec::kExp, 10), SpeedUp(kBb, 0, 2),
    Times(kBb, 1, Rec::kAttack, 2), Times(kBb, 1, Rec::kAttack2, 2), Times(kBb, 1, Rec::kDefence, 1.5),
    Times(kBb, 1, Rec::kExp, 3), SpeedUp(kBb, 1, 1),
    Times(kBb, 2, Rec::kAttack, 1.5), Times(kBb, 2, Rec::kAttack2, 1.5), Times(kBb, 2, Rec::kExp, 1.5),

    Times(kProto, 0, Rec::kMaxHp, 2), PlusTimes(kProto, 0, Rec::kAttack, 25, 2),
    PlusTimes(kProto, 0, Rec::kAttack2, 25, 2), PlusTimes(kProto, 0, Rec::kDefence, 5, 2),
    Times(kProto, 0, Rec::kExp, 5), SpeedUp(kProto, 0, 4),
    Times(kProto, 1, Rec::kAttack, 2), Times(kProto, 1, Rec::kAttack2, 2), Times(kProto, 1, Rec::kDefence, 1.5),
    Times(kProto, 1, Rec::kExp, 3), SpeedUp(kProto, 1, 2),
    Times(kProto, 2, Rec::kAttack, 1.5), Times(kProto, 2, Rec::kAttack2, 1.5), SpeedUp(kProto, 2, 1),

    Times(kBoth, 4, Rec::kDefence, 0.5), Times(kBoth, 4, Rec::kExp, 0.5),
    Times(kBoth, 5, Rec::kMaxHp, 0.5), Times(kBoth, 5, Rec::kAttack, 0.5), Times(kBoth, 5, Rec::kAttack2, 0.5),
    Times(kBoth, 5, Rec::kDefence, 0.5), SetTo(kBoth, 5, Rec::kExp, 10),
    SetTo(kBoth, 6, Rec::kMaxHp, 1), SetTo(kBoth, 6, Rec::kAttack, 1), SetTo(kBoth, 6, Rec::kAttack2, 1),
    SetTo(kBoth, 6, Rec::kExp, 1),
};

// Changes the status held in memory; the monster itself changes when ScaleMonster applies the
// finished status.
void ApplyScaleRow(game::MonsterStatusAll& status, const ScaleRow& row) {
    switch (row.op) {
        case StatusOp::kTimes: status.MultiplyValue(row.field, row.factor, kStatusCap); break;
        case StatusOp::kSetTo: status.SetValue(row.field, row.value, kStatusCap); break;
        case StatusOp::kPlusThenTimes:
            status.AddValue(row.field, row.value, kStatusCap);
            status.MultiplyValue(row.field, row.factor, kStatusCap);
            break;
        case StatusOp::kSpeedUp: status.AddSpeed(row.value, kSpeedCap); break;
    }
}

// The bubble gamara: type 173 on current floors, its values base + per
// state at Bubble x the count of such states.
constexpr std::uint32_t kGamaraType = 173;
struct LinearValue {
    std::uint16_t base;
    std::uint16_t perBubble = 0;
    // For the HP of the second gamara, five sectors at Bubble give 50 + 80 x 5 = 450 and none
    // gives 50. A perBubble of 0 keeps the value fixed.
    constexpr std::uint16_t At(int bubbles) const { return static_cast<std::uint16_t>(base + perBubble * bubbles); }
};
struct GamaraRow {
    std::uint16_t firstFloor, lastFloor;
    LinearValue maxHp, attack, defence;
    std::uint16_t exp;
    game::FixedCharaName name;
};
constexpr std::uint16_t kGamaraSpeed = 2;
// The first row names no perBubble, so its values are fixed. The second grows with the count, its
// attack from 50 to 200 and its defence from 20 to 45.
constexpr GamaraRow kGamaraRows[] = {
    {86, 91, {300}, {120}, {30}, 10000, game::FixedCharaName("バブルガマラ1")},
    {92, 99, {50, 80}, {50, 30}, {20, 5}, 1000, game::FixedCharaName("バブルガマラ2")},
};
// Type 173 on these current floors takes its colour and routines.
constexpr std::uint16_t kFirstGamaraFloor = 86;
// Floors 86 to 99 span both rows of kGamaraRows, so the two must be kept in step if a row's floors
// change.
constexpr std::uint16_t kLastGamaraFloor = 99;
constexpr std::uint8_t kGamaraColour = 141;
struct RoutineSource {
    int type;
    game::CharaChangeMode mode;
};
// The order matters: the second row copies routines 468 to 472 from type 268, and the third then
// puts 468 of type 173 in place.
constexpr RoutineSource kGamaraRoutines[] = {
    {268, game::CharaChangeMode::kRoutine466},
    {268, game::CharaChangeMode::kRoutines468To472},
    {173, game::CharaChangeMode::kRoutine468},
    {200, game::CharaChangeMode::kRoutine474From14},
};
// A gamara holding an item, on every new turn.
constexpr RoutineSource kHolderRoutines[] = {
    {200, game::CharaChangeMode::kRoutine466},
    {200, game::CharaChangeMode::kRoutines468To472},
};
constexpr std::uint32_t kBubbleSlimeType = 334;
constexpr game::FixedCharaName kBubbleSlimeName{"バブルスライム"};

// Counts over all five sectors, so the answer lies in 0 to 5.
int BubbleCount(const Base& hack) {
    return static_cast<int>(std::ranges::count(hack.states, Base::kBubble));
}

// Scales a monster of species 76-132 from its pristine status; nothing
// without one.
void ScaleMonster(game::ObjView monster, std::uint32_t type, const Base& hack, BubbleVariant variant) {
    game::MonsterStatusAll status;
    // Starting from the pristine status keeps repeated scaling from building up. If the read
    // fails, the name, colour and routines are left alone too.
    if (!status.ReadData(game::MonsterOfChara(monster), game::DataSource::kPristine)) return;
    const GamaraRow* gamara = nullptr;
    if (type == kGamaraType && RulesOf(variant).makesBubbleGamara) {
        for (const GamaraRow& row : kGamaraRows) {
            if (hack::IsFloorInRange(row.firstFloor, row.lastFloor)) gamara = &row;
        }
    }
    // The gamara's own values replace the scaling, so the monsters state matters here just as one
    // of the five sectors counted.
    if (gamara != nullptr) {
        const int bubbles = BubbleCount(hack);
        const std::uint16_t attack = gamara->attack.At(bubbles);
        status.SetStatusWithAttack2(gamara->maxHp.At(bubbles), attack, attack, gamara->defence.At(bubbles),
                                    kGamaraSpeed, gamara->exp);
        game::SetCharaName(monster, gamara->name.Text());
    } else {
        const std::int32_t state = hack.StateOf(BubbleSector::kMonsters);
        // Each row of the state applies to the same status in turn: in BubbleBurst an attack of 40
        // becomes 120 at Bubble. Stable has no row, so the pristine status goes through unchanged,
        // and at Burst no row touches the defence.
        for (const ScaleRow& row : kScaleRows) {
            if (row.state == state && HoldsFor(row.economies, variant)) ApplyScaleRow(status, row);
        }
    }
    game::ApplyMonsterStatusToChara(monster, status);
    // Not tied to RulesOf, so type 173 gets the colour and the routines on these floors in both
    // economies.
    if (type == kGamaraType && hack::IsFloorInRange(kFirstGamaraFloor, kLastGamaraFloor)) {
        monster.Set(CharaRecord::kByte497, kGamaraColour);
        for (const RoutineSource& source : kGamaraRoutines) {
            game::ApplyMonsterToChara(monster, source.type, source.mode);
        }
    }
}

// The masks are joined so that the caller reports the changes of both copies and not just those of
// the last one.
WriteBackMask CopyHolderRoutines(game::ObjView monster) {
    WriteBackMask mask = 0;
    for (const RoutineSource& source : kHolderRoutines) {
        mask |= game::ApplyMonsterToCharaMask(monster, source.type, source.mode);
    }
    return mask;
}

// The hero's おにぎり counter in the snapshot's copy of the status counters.
constexpr std::size_t kRiceBallCounterAt = 432 - CharaRecord::kStatusCounters.Offset();

}  // namespace bubble_object_rows

VeyraHackBubbleBurstBase::Mask VeyraHackBubbleBurstBase::ObjConvertItem(ObjView obj, ObjExtView,
                                                                         GameAddress objAddress) {
    bool changed = false;
    // The kind is settled before the turn rules run, so when both happen in one call the prices
    // and curses follow the new kind.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        changed |= bubble_object_rows::ApplyNewItemRules(obj, *this, bubble_object_rows::RulesOf(Variant()));
    }
    if (hack::TurnCounterChanged()) changed |= bubble_object_rows::ApplyTurnRules(obj, objAddress, *this, Variant());
    return changed ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackBubbleBurstBase::Mask VeyraHackBubbleBurstBase::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    const bubble_object_rows::BubbleObjectRules& rules = bubble_object_rows::RulesOf(Variant());
    // Joins species and level into one type number, the form in which kGamaraType and
    // kBubbleSlimeType are given.
    const std::uint32_t type =
        game::MonsterIdOfFamilyLevel(obj[game::ObjRecord::kSpecies], obj[game::CharaRecord::kLevel]);
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        if (game::IsEnemyMonsterKind(obj)) bubble_object_rows::ScaleMonster(obj, type, *this, Variant());
        // Stands outside the enemy test, so the name also goes to a monster of type 334 that
        // IsEnemyMonsterKind turns down.
        if (type == bubble_object_rows::kBubbleSlimeType && rules.namesBubbleSlime) {
            game::SetCharaName(obj, bubble_object_rows::kBubbleSlimeName.Text());
        }
        // Comes after the naming above, so it works on the new name. Its mask is the one this
        // block returns; the scaling and naming add none of their own.
        mask |= game::AppendCharaNameText(obj, {}, game::kRestoreDefaultStatus);
    }
    // Kept outside the name test because a monster may come to hold an item after it was scaled.
    // The copy is repeated on each new turn while it holds one.
    if (rules.copiesHolderRoutines && hack::TurnCounterChanged() && type == bubble_object_rows::kGamaraType &&
        hack::IsFloorInRange(bubble_object_rows::kFirstGamaraFloor, bubble_object_rows::kLastGamaraFloor) &&
        obj[game::CharaRecord::kHeldItems[0]] != 0) {
        mask |= bubble_object_rows::CopyHolderRoutines(obj);
    }
    return mask;
}

VeyraHackBubbleBurstPrototype::Mask VeyraHackBubbleBurstPrototype::ObjConvertHaveItem(ObjView obj,
                                                                                      GameAddress objAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // While the hero's counter is running, the equipment strength is left as it is; once it is 0,
    // the strength is worked out again on each new turn.
    if (!hack::TurnCounterChanged() ||
        game::LoadLE<std::uint16_t>(s.hero.statusCounters.data() + bubble_object_rows::kRiceBallCounterAt) != 0) {
        return 0;
    }
    hack::EquipStrength strength;
    hack::CalcEquipSealBonus(strength, obj, hack::PairBonus::kCounted);
    // The strength is written with the item's own address, and the method answers 0 on both paths,
    // so it asks for no write-back of the view.
    hack::WriteEquipStrength(obj, objAddress, strength);
    return 0;
}

}  // namespace hacks
