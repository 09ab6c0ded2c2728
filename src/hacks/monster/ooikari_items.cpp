// Ooikari's item hook. Every call: the bracelets' durability, the price of
// the dear kind, seal 21 of weapons, the seals Ooikari takes off and the
// seal combinations of unequipped weapons and shields. Once per item and
// kind (the driver's kind stamp): the silver arrows of the deep floors, the
// kind table, Easy's lifted curses and the prices of floor items. On a new
// turn: the base strengths and the pot's sell price. Each row holds both
// classes' values, indexed by the variant.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/item_properties.h"
#include "hacks/monster/ooikari.h"

namespace hacks::ooikari_items {

namespace {

using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;
using ooikari::OoikariVariant;

using ooikari::ByVariant;
using ooikari::Column;

// For helpers that report whether they touched the record: a change asks for the whole record to
// be written back, no change for nothing.
WriteBackMask Changed(bool changed) { return changed ? WriteBack::kWholeRecord : 0; }

// A floor item lies on the floor at the floor's start; a settled item is a
// floor item or one the driver stamped before. Anything else came into play
// later (dropped, thrown, bought or made).
bool IsFloorItem(game::ConstObjView item) { return hack::IsState80ItemAtFloorStart(item); }
// The stamp half keeps an item settled after the floor's start, when IsFloorItem alone may no
// longer hold.
bool IsSettled(game::ConstObjView item) { return IsFloorItem(item) || game::HasKindStampCopy(item); }

// The chance is below out of 256: 64 passes one time in four, 0 never passes and 256 would always
// pass. Each call takes a number from the game's generator, so moving a call also shifts the draws
// after it.
bool DrawsBelow(std::uint32_t below) { return game::GetRandomBelow(256) < below; }

// ---- The classes' own values.

enum class CurseLifting : std::uint8_t { kKeepsCurses, kLiftsCurses };

struct ItemValues {
    // Bracelets of these kinds whose durability is at most the limit are refreshed.
    std::array<std::uint16_t, 4> refreshedBracelets;
    // The limit itself still counts: at 20 a bracelet is refreshed, at 21 it is left alone.
    std::uint16_t refreshLimit;
    CurseLifting curses;
    // The kind held to the dear price.
    std::uint16_t dearKind;
    // Seals taken off every weapon and every shield (0: none).
    std::array<std::uint8_t, 1> weaponSealsRemoved;
    // Zero entries are skipped by RemoveSeals, which is how Easy's empty lists take nothing off.
    std::array<std::uint8_t, 2> shieldSealsRemoved;
};

// The rows follow the order of OoikariVariant, Ooikari first and Easy second, because Column()
// casts the enumerator straight to the index.
constexpr ByVariant<ItemValues> kItemValues{{
    {{90, 98, 101}, 20, CurseLifting::kKeepsCurses, 72, {37}, {64, 53}},
    {{90, 98, 100, 101}, 10, CurseLifting::kLiftsCurses, 51, {}, {}},
}};

// Its row in the kind table curses it on purpose. Easy lifts curses later in the same pass, so
// without this exception the curse would be gone at once.
constexpr std::uint16_t kCurseKeptKind = 372;
constexpr std::uint32_t kDearPrice = 8888888;

// ---- Silver arrows and floor-item prices.

constexpr std::uint16_t kSilverArrowFirstFloor = 88;
constexpr std::uint16_t kSilverArrowLastFloor = 95;
// 8 of 256, so one floor item in 32 on these floors.
constexpr std::uint32_t kSilverArrowBelow = 8;
constexpr std::uint16_t kSilverArrows = 131;
constexpr std::int32_t kSilverArrowNumber = 1;
constexpr std::uint32_t kSilverArrowPrice = 10000;

// 32 of 256 reprices one floor item in eight. Of those, 28 in 32 become dearer and the other 4 in
// 32 cheap, which makes 28 in 256 and 4 in 256 of the floor items overall.
constexpr std::uint32_t kRepricedBelow = 32;
constexpr std::uint32_t kPriceDrawOf = 32;
constexpr std::uint32_t kDearerBelow = 28;
constexpr std::uint32_t kDearerFactor = 50;
constexpr std::int64_t kCheapPrice = 1;

// ---- The kind table.

enum class Origin : std::uint8_t { kAny, kSettled, kUnsettled };
// The guard's value is read only by kNumberAtLeast, as a number, and by kKnownInPot, as a pot
// kind.
enum class Condition : std::uint8_t {
    kNone,
    kNumberAtLeast,  // the number is at least the value
    kKnownInPot,     // stamped before and lying in a pot of the value's kind
    kNotBlessed,
};

// The origin, then r(256) < chance (0: no draw), then the condition.
struct Guard {
    Origin origin = Origin::kAny;
    std::uint16_t chance = 0;
    Condition condition = Condition::kNone;
    std::uint16_t value = 0;
};

// The new kind (0: kept); with a second kind, r(256) < below picks the first.
struct KindPick {
    std::uint16_t kind = 0;
    std::uint16_t other = 0;
    std::uint16_t below = 0;
};

// A marker outside the capacities used here; 0 could not serve as "keep" without ruling out a real
// capacity of 0.
constexpr std::uint8_t kKeepCapacity = 0xFF;
// base + r(drawOf) (no draw for 0).
struct CapacityRule {
    // With {1, 6} the result is 1 + 0..5, so a capacity from 1 to 6; the drawOf value itself is
    // never added.
    std::uint8_t base = kKeepCapacity;
    std::uint8_t drawOf = 0;
};

enum class SealPlacing : std::uint8_t { kAddSeal, kFirstEmptySlot };
// When r(256) < chance (always for 0): one of the ids (drawn when there are
// several) is placed, then the seals are compacted and their bits rebuilt.
struct SealRule {
    // An empty id list means no seal at all, whatever the chance says, so a default SealRule does
    // nothing.
    std::uint16_t chance = 0;
    std::span<const std::uint8_t> ids{};
    SealPlacing placing = SealPlacing::kAddSeal;
};

// The lowest 32-bit value marks "keep", since 0 is a number the tables really set, as for kind
// 365.
constexpr std::int32_t kKeepNumber = std::numeric_limits<std::int32_t>::min();
// base + r(drawA) + r(drawB), drawn in that order (no draw for 0).
struct NumberRule {
    // With {2, 2, 4} the result is 2 + 0..1 + 0..3, from 2 to 6. Two draws make the middle totals
    // likelier than the ends: 2 comes up once in 8 pairs, 3 twice.
    std::int32_t base = kKeepNumber;
    std::uint8_t drawA = 0;
    std::uint8_t drawB = 0;
};

// Negative because 0 is a durability the table sets, for instance for kind 106.
constexpr std::int32_t kKeepDurability = -1;
enum class BlessStep : std::uint8_t { kKeep, kCurse, kBless };

// Applied in this order.
struct Effect {
    // The kind comes first so that capacity, seals, number and durability are written to the item
    // as its new kind.
    KindPick kind{};
    CapacityRule capacity{};
    SealRule seal{};
    NumberRule number{};
    std::int32_t durability = kKeepDurability;
    BlessStep bless = BlessStep::kKeep;
};

struct Branch {
    Guard guard{};
    Effect effect{};
};
// The first branch whose guard passes applies; no branch: no rule.
struct Rule {
    // Only the first count entries are looked at. A default Rule has count 0 and therefore does
    // nothing.
    std::array<Branch, 2> branches{};
    std::size_t count = 0;
};

struct KindRow {
    std::array<std::uint16_t, 16> kinds{};  // 0 fills the rest
    ByVariant<Rule> rules{};
};

constexpr Rule Always(Effect effect) { return {{Branch{{}, effect}}, 1}; }
constexpr Rule When(Guard guard, Effect effect) { return {{Branch{guard, effect}}, 1}; }
// The second branch is tried only when the first one's guard fails; this is not a draw between the
// two.
constexpr Rule Either(Branch first, Branch second) { return {{first, second}, 2}; }
constexpr ByVariant<Rule> Both(Rule rule) { return {rule, rule}; }
constexpr ByVariant<Rule> Each(Rule ooikari, Rule easy) { return {ooikari, easy}; }
// The class left out gets a default Rule, whose count of 0 leaves the item alone.
constexpr ByVariant<Rule> OnlyOoikari(Rule rule) { return {rule, Rule{}}; }
constexpr ByVariant<Rule> OnlyEasy(Rule rule) { return {Rule{}, rule}; }

constexpr Guard kSettled{.origin = Origin::kSettled};
constexpr Guard kUnsettled{.origin = Origin::kUnsettled};
constexpr Guard Chance(std::uint16_t below) { return {.chance = below}; }
constexpr Guard NumberAtLeast(Origin origin, std::uint16_t n) {
    return {.origin = origin, .condition = Condition::kNumberAtLeast, .value = n};
}

constexpr Effect To(std::uint16_t kind) { return {.kind = {kind}}; }
// Kind is picked with a chance of below in 256, other otherwise: ToEither(128, 152, 153) is an
// even choice.
constexpr Effect ToEither(std::uint16_t below, std::uint16_t kind, std::uint16_t other) {
    return {.kind = {kind, other, below}};
}
constexpr Effect Capacity(std::uint8_t n) { return {.capacity = {n}}; }
constexpr Effect Number(std::int32_t base, std::uint8_t drawA = 0, std::uint8_t drawB = 0) {
    return {.number = {base, drawA, drawB}};
}
constexpr Effect Durability(std::int32_t n) { return {.durability = n}; }
constexpr Effect Cursed() { return {.bless = BlessStep::kCurse}; }

// Seal ids a drawn seal comes from.
constexpr std::uint8_t kKind15Seals[] = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 16, 17, 19, 22, 23,
                                         31, 32, 33, 34, 35, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51, 52};
constexpr std::uint8_t kKind23Seals[] = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 16, 17,
                                         19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34,
                                         35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51, 52};
// The draw is uniform over the list, 1 in 36 and 1 in 45 for each id, so adding or dropping an id
// changes the odds of all the others; the lengths are pinned to make that deliberate.
static_assert(std::size(kKind15Seals) == 36 && std::size(kKind23Seals) == 45);
constexpr std::uint8_t kKind1Seal[] = {42};
constexpr std::uint8_t kKind26Seal[] = {2};

constexpr std::uint16_t kGaibaraPot = 396;

// A kind may stand in one row only, so the order of the rows is free. Rows do not chain within a
// call: a known 150 in a pot of kind 396 becomes 149, but row 149 is not consulted in that pass.
// For kind 95, a settled item becomes 91 with a chance of 64 in 256 and otherwise stays, since the
// second branch wants an unsettled one, which always becomes 104.
constexpr KindRow kKindRows[] = {
    {{1},
     Both(Always(
         {.capacity = {1, 6}, .seal = {.chance = 43, .ids = kKind1Seal, .placing = SealPlacing::kFirstEmptySlot}}))},
    {{2, 13, 54}, Both(Always(Capacity(5)))},
    {{4}, Both(Always(Capacity(4)))},
    {{15}, Both(Always({.capacity = {2}, .seal = {.chance = 32, .ids = kKind15Seals}}))},
    {{23}, Both(Always({.seal = {.ids = kKind23Seals}}))},
    {{24, 59}, Both(Always(Capacity(6)))},
    {{51}, OnlyEasy(Always(Capacity(6)))},
    {{26}, Both(Always({.capacity = {2}, .seal = {.ids = kKind26Seal, .placing = SealPlacing::kFirstEmptySlot}}))},
    {{32}, Both(Either({kSettled, Cursed()}, {kUnsettled, To(9)}))},
    {{37}, Both(Always(Capacity(3)))},
    {{47}, Both(When(NumberAtLeast(Origin::kAny, 3), Number(4)))},
    {{53}, Both(When(kUnsettled, To(49)))},
    {{61}, Both(Always(Capacity(7)))},
    {{63, 68}, Both(Always(Capacity(1)))},
    {{72}, OnlyOoikari(Always(Capacity(1)))},
    {{89, 99}, Both(Either({kSettled, Durability(0)}, {kUnsettled, To(83)}))},
    {{95}, Both(Either({{.origin = Origin::kSettled, .chance = 64}, To(91)}, {kUnsettled, To(104)}))},
    {{106}, Both(Always(Durability(0)))},
    {{108}, Both(Always(Durability(3)))},
    {{131}, Both(When(NumberAtLeast(Origin::kUnsettled, 2), To(129)))},
    {{144}, Both(Always(Number(3)))},
    {{149}, Both(When(Chance(90), ToEither(128, 152, 153)))},
    {{150, 566}, Both(When({.condition = Condition::kKnownInPot, .value = kGaibaraPot}, To(149)))},
    {{192}, OnlyEasy(When({.chance = 128, .condition = Condition::kNotBlessed}, {.bless = BlessStep::kBless}))},
    {{352, 366, 368}, Both(Always(Number(1, 2)))},
    {{353}, Both(Always(Number(8, 5)))},
    {{354, 374, 378, 379, 380}, Both(Always(Number(2, 4)))},
    {{355, 360}, Both(Always(Number(2, 3)))},
    {{356, 357, 358, 359, 361, 363, 364, 367, 369, 370, 373, 376, 377}, Both(Always(Number(2, 4)))},
    {{362}, Both(Always(Number(5, 2)))},
    {{365}, Both(Always(Number(0)))},
    {{371}, Both(Always(Number(0, 2)))},
    {{372}, Both(Always({.number = {2, 4}, .bless = BlessStep::kCurse}))},
    {{388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 400, 402, 403, 404},
     Each(Always(Number(2, 4)), Always(Number(2, 2, 4)))},
    {{399}, Each(Always(Number(6)), Always(Number(7)))},
    {{401}, Each(Always(Number(0, 2)), Always(Number(0, 2, 2)))},
    {{405}, Each(Always(Number(1, 2)), Always(Number(1, 2, 2)))},
};

// Each kind's row, found by the kind (the row's position + 1, 0 for none).
constexpr auto kRowOfKind = [] {
    std::array<std::uint8_t, game::kItemKindLimit> positions{};
    for (std::size_t r = 0; r < std::size(kKindRows); ++r) {
        for (const std::uint16_t kind : kKindRows[r].kinds) {
            // Zeros are only padding of the kinds array; without the skip the second padded entry
            // would trip the duplicate check.
            if (kind == 0) continue;
            // The table is built at compile time, where reaching a throw is an error, so a
            // duplicated kind stops the build instead of hiding one of its rows.
            if (positions[kind] != 0) throw "a kind in two rows";
            // The position is shifted by one to leave 0 for "no row". It is stored in a byte, so
            // the table can hold at most 255 rows.
            positions[kind] = static_cast<std::uint8_t>(r + 1);
        }
    }
    return positions;
}();

bool OriginIs(Origin origin, game::ConstObjView item) {
    switch (origin) {
    case Origin::kAny: return true;
    case Origin::kSettled: return IsSettled(item);
    case Origin::kUnsettled: return !IsSettled(item);
    }
    return false;
}

bool ConditionHolds(const Guard& guard, game::ConstObjView item, game::GameAddress address) {
    switch (guard.condition) {
    case Condition::kNone: return true;
    case Condition::kNumberAtLeast: return game::GetItemNumber(item) >= guard.value;
    // Both parts are needed: an item lying in the pot that has no stamp yet does not pass, and the
    // stamp test goes first to spare the pot lookup.
    case Condition::kKnownInPot: return game::HasKindStampCopy(item) && hack::IsTsuboContentOf(guard.value, address);
    case Condition::kNotBlessed: return (item[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0;
    }
    return false;
}

// A wrong origin ends the check before any random number is taken. The draw does come before the
// condition, so an already blessed item of kind 192 still uses one up under Easy.
bool Passes(const Guard& guard, game::ConstObjView item, game::GameAddress address) {
    if (!OriginIs(guard.origin, item)) return false;
    if (guard.chance != 0 && !DrawsBelow(guard.chance)) return false;
    return ConditionHolds(guard, item, address);
}

// For 0 the generator is not called, so a fixed value costs no draw.
std::uint32_t DrawOf(std::uint32_t n) { return n == 0 ? 0 : game::GetRandomBelow(n); }

void PlaceSeal(game::ObjView item, const SealRule& seal) {
    if (seal.ids.empty() || (seal.chance != 0 && !DrawsBelow(seal.chance))) return;
    // A single id is taken directly, without a draw; only longer lists use the generator.
    const std::uint8_t id = seal.ids.size() == 1 ? seal.ids[0] : seal.ids[game::GetRandomBelow(seal.ids.size())];
    if (seal.placing == SealPlacing::kAddSeal) {
        game::AddSeal(item, id);
    } else {
        game::AddSealIfRoom(item, id);
    }
    game::NormaliseSeals(item);
}

void ApplyEffect(game::ObjView item, const Effect& effect) {
    if (effect.kind.kind != 0) {
        // A plain To() has no second kind, and the short circuit then avoids a draw.
        const bool first = effect.kind.other == 0 || DrawsBelow(effect.kind.below);
        game::ChangeItemKind(item, first ? effect.kind.kind : effect.kind.other);
    }
    if (effect.capacity.base != kKeepCapacity) {
        game::SetSealCapacity(item, effect.capacity.base + static_cast<int>(DrawOf(effect.capacity.drawOf)));
    }
    PlaceSeal(item, effect.seal);
    if (effect.number.base != kKeepNumber) {
        // Two statements fix the order of the draws; inside one sum the compiler could evaluate
        // them either way round.
        const std::uint32_t a = DrawOf(effect.number.drawA);
        const std::uint32_t b = DrawOf(effect.number.drawB);
        game::SetItemNumber(item, effect.number.base + static_cast<std::int32_t>(a + b));
    }
    if (effect.durability != kKeepDurability) {
        game::SetItemDurability(item, static_cast<std::uint16_t>(effect.durability));
    }
    if (effect.bless == BlessStep::kCurse) game::SetBlessCurseState(item, game::BlessCurse::kCursed);
    if (effect.bless == BlessStep::kBless) game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
}

void ApplyKindRule(game::ObjView item, game::GameAddress address, std::size_t column) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // The size is tested before the lookup, so a kind beyond the table counts as having no row
    // instead of reading past its end.
    if (kind >= kRowOfKind.size() || kRowOfKind[kind] == 0) return;
    const Rule& rule = kKindRows[kRowOfKind[kind] - 1].rules[column];
    for (std::size_t b = 0; b < rule.count; ++b) {
        // A failed guard moves on to the next branch, and any number it drew stays used.
        if (!Passes(rule.branches[b].guard, item, address)) continue;
        ApplyEffect(item, rule.branches[b].effect);
        return;
    }
}

// Asks for the whole record in every case, even when no step below changed anything. The steps
// build on each other: the arrow change decides which kind row is looked up, the curse test sees
// the kind after that row, and the price draw comes last.
WriteBackMask ConvertNewItem(game::ObjView item, game::GameAddress address, std::size_t column) {
    WriteBackMask mask = WriteBack::kWholeRecord;
    // The cheap tests stand first, so the generator is used only for floor items on these floors.
    if (hack::IsFloorInRange(kSilverArrowFirstFloor, kSilverArrowLastFloor) && IsFloorItem(item) &&
        DrawsBelow(kSilverArrowBelow)) {
        game::ChangeItemKind(item, kSilverArrows);
        // With a number of 1 the new arrows stay as they are: the row of kind 131, applied next,
        // turns them into 129 only from 2 upwards.
        game::SetItemNumber(item, kSilverArrowNumber);
        game::SetItemPrices(item, kSilverArrowPrice, game::kKeepPrice, game::kKeepPrice);
    }
    ApplyKindRule(item, address, column);
    if (kItemValues[column].curses == CurseLifting::kLiftsCurses && item[ItemRecord::kKind] != kCurseKeptKind) {
        game::ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagCursed);
    }
    // Applies to silver arrows made above as well, so their 10000 may be multiplied by 50 to
    // 500000 or drop to 1.
    if (IsFloorItem(item) && DrawsBelow(kRepricedBelow)) {
        if (game::GetRandomBelow(kPriceDrawOf) < kDearerBelow) {
            game::MultiplyBuyPrice(item, kDearerFactor);
        } else {
            // Sets the first two prices to 1, whereas the dearer case multiplies the buy price
            // alone.
            game::SetItemPrices(item, kCheapPrice, kCheapPrice, game::kKeepPrice);
        }
    }
    return mask;
}

// ---- Every call.

WriteBackMask RefreshBracelet(game::ObjView item, const ItemValues& values) {
    const auto& kinds = values.refreshedBracelets;
    if (std::find(kinds.begin(), kinds.end(), item[ItemRecord::kKind]) == kinds.end() ||
        game::GetItemDurability(item) > values.refreshLimit) {
        return 0;
    }
    // The mask follows the helper's result, so a bracelet it leaves unchanged causes no
    // write-back.
    return Changed(game::RefreshRingDurability(item));
}

WriteBackMask HoldDearPrice(game::ObjView item, game::GameAddress address, const ItemValues& values) {
    if (item[ItemRecord::kKind] != values.dearKind) return 0;
    return item_properties::ApplyProperties(item, address, {.buy = kDearPrice});
}

constexpr std::uint8_t kTurnedSeal = 21;
constexpr std::uint8_t kTurnedSealInto = 30;

// The first seal 21 among the counted slots becomes 30.
WriteBackMask TurnWeaponSeal(game::ObjView item) {
    if (!game::IsWeaponKind(item[ItemRecord::kKind])) return 0;
    const auto slots = item[ItemRecord::kSealIds];
    // The count comes from the record and is capped at the number of slots, which keeps the search
    // inside the array.
    const std::size_t counted = std::min<std::size_t>(item[ItemRecord::kSealCount], game::kSealSlotCount);
    // One seal is turned per call; a second 21 on the same weapon is found by the next call, as
    // this runs every time.
    const auto found = std::find(slots.begin(), slots.begin() + counted, kTurnedSeal);
    if (found == slots.begin() + counted) return 0;
    *found = kTurnedSealInto;
    // The ids were edited directly, so the bits derived from them must be rebuilt or the two would
    // disagree.
    game::RebuildSealBits(item);
    return WriteBack::kWholeRecord;
}

WriteBackMask RemoveSeals(game::ObjView item, std::span<const std::uint8_t> ids) {
    WriteBackMask mask = 0;
    // Normalising after each successful removal means the next id is searched in a tidy list. When
    // none of the ids is present the mask stays 0 and nothing is written.
    for (const std::uint8_t id : ids) {
        if (id == 0 || !game::RemoveSeal(item, id, game::kSealSlotCount)) continue;
        game::NormaliseSeals(item);
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

WriteBackMask RemoveClassSeals(game::ObjView item, const ItemValues& values) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsWeaponKind(kind)) return RemoveSeals(item, values.weaponSealsRemoved);
    if (game::IsShieldKind(kind)) return RemoveSeals(item, values.shieldSealsRemoved);
    return 0;
}

// ---- Seal combinations.

enum class Match : std::uint8_t {
    kCountAtLeast,  // the seals of the ids together number at least atLeast
    kFirstSlots,    // the first three slots hold the ids
};

// Successive copies of `from` among the counted slots become the `into`
// ids; seals of `remove` are taken off; `add` goes into the first empty
// slot. The seals are compacted after a removal; their bits are rebuilt.
struct SealEdit {
    // Zero in from, remove or add switches that step off, so seal id 0 can't be edited through
    // this type.
    std::uint8_t from = 0;
    std::array<std::uint8_t, 2> into{};
    std::uint8_t remove = 0;
    std::uint8_t add = 0;
};

// Each default means "leave as it is", so a table row names only what it changes.
struct CombinationOutcome {
    std::uint16_t kind = 0;
    std::uint8_t capacity = kKeepCapacity;
    std::int32_t number = kKeepNumber;
    SealEdit seals{};
};

struct Combination {
    Match match;
    std::array<std::uint8_t, 3> ids;
    // Read for kCountAtLeast alone; the kFirstSlots rows carry 0 here.
    std::uint16_t atLeast;
    // No outcome: the class skips the combination.
    ByVariant<std::optional<CombinationOutcome>> outcomes;
};

constexpr ByVariant<std::optional<CombinationOutcome>> BothWays(CombinationOutcome outcome) {
    return {outcome, outcome};
}

// The first that matches applies.
constexpr Combination kCombinations[] = {
    {Match::kCountAtLeast,
     {56},
     2,
     {std::nullopt, CombinationOutcome{.seals = {.from = 56, .into = {64, 53}, .add = 54}}}},
    {Match::kCountAtLeast,
     {70, 87},
     5,
     {CombinationOutcome{.kind = 72, .capacity = 1}, CombinationOutcome{.kind = 51, .capacity = 6}}},
    {Match::kCountAtLeast, {93}, 4, BothWays({.kind = 45})},
    {Match::kCountAtLeast, {51}, 5, BothWays({.seals = {.remove = 51, .add = 14}})},
    {Match::kFirstSlots, {42, 20, 37}, 0, BothWays({.kind = 63, .capacity = 1, .number = 0})},
    {Match::kFirstSlots, {42, 3, 46}, 0, BothWays({.kind = 53, .number = 0})},
    {Match::kFirstSlots, {42, 40, 20}, 0, BothWays({.kind = 10})},
};

bool Matches(const Combination& combination, game::ConstObjView item, const game::SealCounts& counts) {
    if (combination.match == Match::kFirstSlots) {
        const auto slots = item[ItemRecord::kSealIds];
        // Position matters: 42, 20, 37 matches, while 20, 42, 37 does not. Slots after the third
        // are ignored.
        return std::equal(combination.ids.begin(), combination.ids.end(), slots.begin());
    }
    unsigned total = 0;
    for (const std::uint8_t id : combination.ids) {
        // Unused id places are 0 and must not add counts[0]. For {70, 87} with 5, three seals of
        // 70 and two of 87 are enough.
        if (id != 0) total += counts[id];
    }
    return total >= combination.atLeast;
}

// Traced for Easy's first combination: slots 56, 56, 56 become 64, 53, 56, because the into ids
// are then used up, and 54 goes into the first empty slot if there is one. One 56 is left, below
// the 2 required, so the next call does not match again.
void EditSeals(game::ObjView item, const SealEdit& edit) {
    if (edit.from != 0) {
        const auto slots = item[ItemRecord::kSealIds];
        const std::size_t counted = std::min<std::size_t>(item[ItemRecord::kSealCount], game::kSealSlotCount);
        auto next = edit.into.begin();
        for (std::size_t k = 0; k < counted && next != edit.into.end(); ++k) {
            if (slots[k] == edit.from) slots[k] = *next++;
        }
    }
    // Removing comes before adding so that a full item gets room: five seals of 51 go first, then
    // 14 takes a free slot. Compacting waits until after the addition, and the bits are rebuilt
    // last, from the final ids.
    if (edit.remove != 0) game::RemoveSeal(item, edit.remove, game::kSealSlotCount);
    if (edit.add != 0) game::AddSealIfRoom(item, edit.add);
    if (edit.remove != 0) game::CompactSeals(item);
    game::RebuildSealBits(item);
}

void ApplyOutcome(game::ObjView item, const CombinationOutcome& outcome) {
    if (outcome.kind != 0) game::ChangeItemKind(item, outcome.kind);
    if (outcome.capacity != kKeepCapacity) game::SetSealCapacity(item, outcome.capacity);
    if (outcome.number != kKeepNumber) game::SetItemNumber(item, outcome.number);
    const SealEdit& seals = outcome.seals;
    if (seals.from != 0 || seals.remove != 0 || seals.add != 0) EditSeals(item, seals);
}

WriteBackMask CombineSeals(game::ObjView item, game::GameAddress address, std::size_t column) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // The equipped test goes by address, not by record content; a worn item is left alone until a
    // call finds it unequipped.
    if ((!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) || game::IsEquippedWeaponOrShield(address)) return 0;
    game::SealCounts counts{};
    // Counted once before the loop. The counts stay valid for every row tested, because the
    // function returns as soon as an outcome has edited the item.
    game::CountSealsById(item, counts);
    for (const Combination& combination : kCombinations) {
        const std::optional<CombinationOutcome>& outcome = combination.outcomes[column];
        // A row without an outcome for this class is passed over before matching, so it can't
        // block the rows below it.
        if (!outcome || !Matches(combination, item, counts)) continue;
        ApplyOutcome(item, *outcome);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

// ---- New turn.

using item_properties::kKeepStrength;
using item_properties::Properties;

struct TurnRow {
    std::uint16_t kind;
    ByVariant<Properties> properties;
};

// Takes Ooikari's strength first, then Easy's; kKeepStrength leaves the class's strength for that
// kind untouched.
constexpr TurnRow Strength(std::uint16_t kind, std::int32_t ooikari, std::int32_t easy) {
    return {kind, {Properties{.strength = ooikari}, Properties{.strength = easy}}};
}
constexpr std::int64_t kPotSellPrice = 1;

// Kinds 51 and 72 mirror the combinations and the dear prices: five seals of 70 and 87 give
// Ooikari kind 72 and Easy kind 51, and each class sets a strength only for its own one.
constexpr TurnRow kTurnRows[] = {
    Strength(45, 4, 4),
    Strength(51, kKeepStrength, 10),
    Strength(54, 2, 2),
    Strength(59, 9, 9),
    Strength(63, 15, 15),
    Strength(66, 7, 7),
    Strength(68, 10, 10),
    Strength(72, 2, kKeepStrength),
    Strength(73, 40, 40),
    Strength(75, 7, 7),
    {398, {Properties{.sell = kPotSellPrice}, Properties{.sell = kPotSellPrice}}},
};

WriteBackMask ApplyTurnRows(game::ObjView item, game::GameAddress address, std::size_t column) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const TurnRow& row : kTurnRows) {
        // The first row of the kind ends the search, so a second row for the same kind would never
        // be reached.
        if (row.kind == kind) return item_properties::ApplyProperties(item, address, row.properties[column]);
    }
    return 0;
}

}  // namespace

}  // namespace hacks::ooikari_items

namespace hacks {

// The masks of all steps are joined, and the order carries meaning. RefreshBracelet judges the
// kind the item arrives with. HoldDearPrice follows ConvertNewItem, so the fixed price overrides a
// floor repricing made in the same call. CombineSeals sees the seals only after TurnWeaponSeal and
// RemoveClassSeals have changed them. It also runs after HoldDearPrice, so an item it turns into
// the dear kind gets that price on a later call.
VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rules = ooikari_items;
    const std::size_t column = ooikari::Column(Variant());
    const rules::ItemValues& values = rules::kItemValues[column];
    Mask mask = rules::RefreshBracelet(obj, values);
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) mask |= rules::ConvertNewItem(obj, objAddress, column);
    mask |= rules::HoldDearPrice(obj, objAddress, values);
    mask |= rules::TurnWeaponSeal(obj);
    mask |= rules::RemoveClassSeals(obj, values);
    mask |= rules::CombineSeals(obj, objAddress, column);
    // Runs after CombineSeals, so on a new turn an item whose kind was just changed gets the
    // strength of its new kind.
    if (hack::TurnCounterChanged()) mask |= rules::ApplyTurnRows(obj, objAddress, column);
    return mask;
}

}  // namespace hacks
