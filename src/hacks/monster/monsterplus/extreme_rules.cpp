/*
 * Rewrites item and hero records for the three Extreme hacks, picking each value from constexpr
 * tables by item kind and by the hack's column. ConvertExtremeItem first gives a new or changed
 * item its drawn values, then on a turn change reapplies the lasting rules; both steps share
 * ChangeWeaponShield, whose mode decides whether a capacity is drawn. ConvertExtremeHero cancels
 * counters and, within the profile's floors, applies harsher rules. Both hooks return a mask of
 * the record parts to write back, gathered with OR from the steps. The code keeps no state of its
 * own, but each random draw advances the game's generator, so draw order matters.
 */
#include "hacks/monster/monsterplus/extreme_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/object_hooks.h"
#include "game/data/dungeon_types.h"

namespace hacks::extreme {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::size_t kExtremeClassCount = 3;

// The enumerator value is the array index, so ExtremeClass, every byHack array and
// kExtremeProfiles must keep the same order: Extreme, Extreme2, Insane.
constexpr std::size_t Column(ExtremeClass which) { return static_cast<std::size_t>(which); }

// What differs between the three hacks besides their table columns.
struct ExtremeProfile {
    // The seal bonus by weight; all 0: GetRandom mod 3.
    std::array<std::uint32_t, 3> sealBonusWeights;
    std::uint8_t capacityLimit;
    // The hero hook's floors and the counters it cancels on them (0: none).
    std::uint16_t heroFirstFloor;
    std::uint16_t heroLastFloor;
    std::array<std::uint16_t, 2> heroFloorCounters;
};
// One profile per ExtremeClass value. Extreme's last floor 0xFFFF means no upper bound, since a
// floor is 16 bits wide; Extreme2 covers floors 70 to 99. The Insane entry has no counters and the
// range 0 to 0.
constexpr std::array<ExtremeProfile, kExtremeClassCount> kExtremeProfiles{{
    {{0, 0, 0}, 8, 81, 0xFFFF, {400, 424}},
    {{30, 50, 20}, 8, 70, 99, {400, 0}},
    {{35, 45, 20}, 10, 0, 0, {0, 0}},
}};

// A list of item kinds.
class KindList {
public:
    static constexpr std::size_t kMaxKinds = 24;
    // In a constexpr table a 25th kind reaches the throw during constant evaluation, so an
    // overlong list fails to compile instead of losing kinds. The longest list here has 22.
    constexpr KindList(std::initializer_list<std::uint16_t> kinds) {
        for (const std::uint16_t kind : kinds) {
            if (count_ == kMaxKinds) throw "too many kinds";
            kinds_[count_++] = kind;
        }
    }
    // The span points into this object, so it must not outlive the list.
    constexpr std::span<const std::uint16_t> Kinds() const { return {kinds_.data(), count_}; }
    constexpr bool Has(std::uint16_t kind) const {
        return std::find(Kinds().begin(), Kinds().end(), kind) != Kinds().end();
    }

private:
    std::array<std::uint16_t, kMaxKinds> kinds_{};
    std::size_t count_ = 0;
};

// --- Weapons and shields.

enum class Capacity : std::uint8_t {
    kKeep,
    kBonusPlus,        // the seal bonus + value
    kFixed,            // value
    kCoinPlus,         // GetRandom mod 2, + value
    kBonusAtLeast1,    // the seal bonus, 1 for 0
    kWeighted6Or7,     // 6 + ChooseWeightedIndex({60, 40})
};
struct CapacityRule {
    Capacity how = Capacity::kKeep;
    std::uint8_t value = 0;
};
// The bonus is 0 to 2, so R(4) gives 4 to 6. The largest rules, R(6) and Insane's R(8), top out at
// 8 and 10, exactly the capacityLimit of their columns; a larger plus would be cut back in
// ChangeWeaponShield.
constexpr CapacityRule R(std::uint8_t plus) { return {Capacity::kBonusPlus, plus}; }
constexpr CapacityRule Fixed(std::uint8_t value) { return {Capacity::kFixed, value}; }
constexpr CapacityRule kCoinPlus1{Capacity::kCoinPlus, 1};
// Folding 0 into 1 adds up their weights: Extreme2's 30, 50, 20 become 80 for capacity 1 and 20
// for capacity 2.
constexpr CapacityRule kRAtLeast1{Capacity::kBonusAtLeast1, 0};
constexpr CapacityRule kWeighted6Or7{Capacity::kWeighted6Or7, 0};
constexpr CapacityRule kKeepCapacity{};
constexpr std::array<std::uint32_t, 2> kExtremeWeights6Or7{60, 40};

struct CapacityRow {
    KindList kinds;
    std::array<CapacityRule, kExtremeClassCount> byHack;
};
// Columns: Extreme, Extreme2, ExtremeInsane.
constexpr CapacityRow kExtremeCapacityRows[] = {
    {{19, 29, 37}, {R(0), R(0), R(0)}},
    {{1, 4, 12, 28, 30, 32, 40}, {R(2), R(2), R(2)}},
    {{2, 10, 27, 49, 54, 56, 73}, {R(3), R(3), R(3)}},
    {{3, 7, 8, 13, 14, 24, 31, 45, 46, 48, 52, 58, 62, 64, 65, 66, 67, 68, 69, 71, 75}, {R(4), R(4), R(4)}},
    {{5, 6, 9, 34, 50, 51, 59}, {R(5), R(5), R(5)}},
    {{21}, {R(5), R(5), kWeighted6Or7}},
    {{47, 57}, {kCoinPlus1, kRAtLeast1, kRAtLeast1}},
    {{55, 61}, {R(6), R(6), R(8)}},
    {{11, 20, 22, 23, 25, 26, 72}, {Fixed(8), Fixed(8), Fixed(10)}},
    {{15, 16, 17, 18, 33, 35, 36, 38, 39, 41, 42, 43, 44, 53, 60, 63, 70, 74, 76, 77, 78, 79},
     {kKeepCapacity, kKeepCapacity, kKeepCapacity}},
};

// Weapons and shields whose capacity is never cut.
constexpr KindList kExtremeUnlimitedKinds{15, 16, 17, 18, 35, 36, 38, 39, 42, 43, 53, 60, 63, 74, 76, 77, 78, 79};

// Works as a marker because no row sets a real base strength of 0; a row that needs 0 would be
// skipped.
constexpr std::uint16_t kKeepStrength = 0;
struct StrengthRow {
    KindList kinds;
    std::array<std::uint16_t, kExtremeClassCount> byHack;
};
constexpr StrengthRow kExtremeStrengthRows[] = {
    {{1}, {3, 3, 3}},
    {{2, 30}, {4, 4, 4}},
    {{3, 61}, {8, 8, 8}},
    {{4}, {12, 12, 15}},
    {{5}, {10, 10, 11}},
    {{6}, {13, 13, 16}},
    {{7, 8, 13, 14, 24, 31, 46, 59}, {5, 5, 5}},
    {{9}, {8, 8, 12}},
    {{10, 34}, {7, 7, 7}},
    {{11, 25}, {20, 20, 20}},
    {{12}, {2, 2, 2}},
    {{19, 57}, {35, 35, 35}},
    {{20, 22, 23, 26}, {5, 5, 10}},
    {{21}, {17, 17, 20}},
    {{27, 48}, {9, 9, 9}},
    {{28, 32, 40, 55, 67}, {1, 1, 1}},
    {{29}, {20, 20, 30}},
    {{37, 45, 51, 54, 58, 64, 65, 66, 68, 71, 75}, {6, 6, 6}},
    {{47}, {35, 35, 30}},
    {{49, 52, 56, 62}, {12, 12, 12}},
    {{50}, {14, 14, 14}},
    {{69}, {11, 11, 11}},
    {{72}, {1, 7, 18}},
    {{73}, {40, 40, 40}},
    {{15, 16, 17, 18, 33, 35, 36, 38, 39, 41, 42, 43, 44, 53, 60, 63, 70, 74, 76, 77, 78, 79},
     {kKeepStrength, kKeepStrength, kKeepStrength}},
};

constexpr std::uint16_t kExtremeLastWeaponShield = 79;
// Kinds past this keep their capacity and strength.
constexpr std::uint16_t kExtremeLastRuledKind = 75;

// The row of each kind 1 to 79; every kind in exactly one row.
template <typename Row, std::size_t N>
constexpr std::array<std::uint8_t, kExtremeLastWeaponShield + 1> RowIndexOf(const Row (&rows)[N]) {
    constexpr std::uint8_t kNone = 0xFF;
    std::array<std::uint8_t, kExtremeLastWeaponShield + 1> index{};
    index.fill(kNone);
    for (std::size_t r = 0; r < N; ++r) {
        for (const std::uint16_t kind : rows[r].kinds.Kinds()) {
            if (kind < 1 || kind > kExtremeLastWeaponShield || index[kind] != kNone) throw "kind twice or outside";
            index[kind] = static_cast<std::uint8_t>(r);
        }
    }
    for (std::uint16_t kind = 1; kind <= kExtremeLastWeaponShield; ++kind)
        if (index[kind] == kNone) throw "kind without row";
    return index;
}
constexpr auto kExtremeCapacityRowOf = RowIndexOf(kExtremeCapacityRows);
constexpr auto kExtremeStrengthRowOf = RowIndexOf(kExtremeStrengthRows);

// Draws the capacity for a new item, or returns -1 when the rule leaves the present one. The
// marker must be negative because 0 is a real result: R(0) with bonus 0.
int NewCapacity(const CapacityRule& rule, ExtremeClass which) {
    switch (rule.how) {
    case Capacity::kKeep:
        break;
    case Capacity::kBonusPlus:
        return RollSealBonus(which) + rule.value;
    case Capacity::kFixed:
        return rule.value;
    case Capacity::kCoinPlus:
        return static_cast<int>(game::GetRandomBelow(2)) + rule.value;
    case Capacity::kBonusAtLeast1:
        return std::max(RollSealBonus(which), 1);
    case Capacity::kWeighted6Or7:
        // The chosen index is 0 or 1, so weights 60 and 40 belong to capacities 6 and 7.
        return 6 + game::ChooseWeightedIndex(kExtremeWeights6Or7);
    }
    return -1;
}

// --- Staffs, pots and thrown items.

enum class NumberForm : std::uint8_t {
    kKeep,
    kDraw,       // GetRandom mod `mod` (none for 0), + add
    kDrawBonus,  // the same, then + the seal bonus
};
// The members are filled by position in the tables: {kDraw, 2, 3, 4} draws 3 or 4, but gives
// exactly 4 in the two dungeon types.
struct NumberRule {
    NumberForm form = NumberForm::kKeep;
    std::uint8_t mod = 0;
    std::uint8_t add = 0;
    // In dungeon types 28 and 33 this number instead (0: none).
    std::uint8_t inTypes28And33 = 0;
};
// A fixed number is a draw with mod 0, so it still passes through GetRandomBelow and relies on
// that returning 0 for 0.
constexpr NumberRule N(std::uint8_t value) { return {NumberForm::kDraw, 0, value}; }
constexpr NumberRule G(std::uint8_t mod, std::uint8_t add) { return {NumberForm::kDraw, mod, add}; }
// The two draws add up: GB(2, 3) is 3 or 4 plus a bonus of 0 to 2, so 3 to 6.
constexpr NumberRule GB(std::uint8_t mod, std::uint8_t add) { return {NumberForm::kDrawBonus, mod, add}; }
constexpr NumberRule kKeepNumber{};
// The dungeon types of the rows' own numbers (inTypes28And33).
constexpr game::DungeonSet kOwnNumberTypes{game::kDungeonManpoNoKeiken, game::kDungeonFightIppatsu};

// Thrown items count only with a number of 2 to 15.
enum class NumberGuard : std::uint8_t { kAlways, kNumber2To15 };
struct NumberRow {
    KindList kinds;
    std::array<NumberRule, kExtremeClassCount> byHack;
    NumberGuard guard = NumberGuard::kAlways;
};
// The first row that holds the kind; staffs 352 to 386 without a row of
// their own take kExtremeStaffRow.
constexpr NumberRow kExtremeNumberRows[] = {
    {{371}, {N(0), N(0), N(0)}},
    {{380}, {G(2, 1), G(2, 1), G(2, 1)}},
    {{388}, {G(2, 3), G(2, 3), {NumberForm::kDraw, 2, 3, 4}}},
    {{399, 400, 403}, {G(2, 3), G(2, 3), GB(2, 3)}},
    {{389}, {N(1), N(1), GB(2, 3)}},
    {{394}, {N(1), N(1), N(1)}},
    {{390, 401}, {G(2, 1), G(2, 1), G(2, 3)}},
    {{402}, {G(2, 1), G(2, 1), GB(2, 3)}},
    {{391, 392, 393, 396, 397, 398, 406}, {G(4, 3), G(4, 3), GB(2, 3)}},
    {{404, 405}, {G(4, 1), G(4, 1), GB(2, 3)}},
    {{395}, {kKeepNumber, kKeepNumber, kKeepNumber}},
    {{129, 130, 142}, {G(6, 13), G(6, 13), G(6, 13)}, NumberGuard::kNumber2To15},
    {{131, 132, 133, 145}, {G(6, 5), G(6, 5), G(6, 5)}, NumberGuard::kNumber2To15},
    {{144}, {G(6, 13), G(4, 2), G(4, 7)}, NumberGuard::kNumber2To15},
};
constexpr std::uint16_t kExtremeFirstRuledStaff = 352;
constexpr std::uint16_t kExtremeLastRuledStaff = 386;
constexpr std::array<NumberRule, kExtremeClassCount> kExtremeStaffRow{G(3, 3), G(3, 3), GB(2, 3)};

// Returns a pointer into the static tables, or null when the item keeps its number. Explicit rows
// are searched before the staff range, so staffs 371 and 380 get their own rules and not
// kExtremeStaffRow.
const NumberRule* NumberRuleOf(game::ConstObjView item, ExtremeClass which) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const NumberRow& row : kExtremeNumberRows) {
        if (!row.kinds.Has(kind)) continue;
        // The guard tests the number the item has now, so this must run before a new one is set. A
        // failed guard ends the search instead of trying later rows.
        if (row.guard == NumberGuard::kNumber2To15 && !game::IsItemNumber2To15(item)) return nullptr;
        return &row.byHack[Column(which)];
    }
    if (kind >= kExtremeFirstRuledStaff && kind <= kExtremeLastRuledStaff) return &kExtremeStaffRow[Column(which)];
    return nullptr;
}

void ApplyNumberRule(game::ObjView item, ExtremeClass which) {
    const NumberRule* rule = NumberRuleOf(item, which);
    if (!rule || rule->form == NumberForm::kKeep) return;
    // This case returns before any draw, so neither the base number nor the seal bonus uses up a
    // random value here.
    if (rule->inTypes28And33 != 0 && kOwnNumberTypes.Has(game::TheGameSnapshot().dungeonType)) {
        game::SetItemNumber(item, rule->inTypes28And33);
        return;
    }
    // The base draw comes before the bonus draw; swapping them would give other numbers from the
    // same generator state.
    int number = static_cast<int>(game::GetRandomBelow(rule->mod)) + rule->add;
    if (rule->form == NumberForm::kDrawBonus) number += RollSealBonus(which);
    game::SetItemNumber(item, number);
}

// --- Turn-change rules.

constexpr std::uint16_t kExtremePiercingKind = 22;
constexpr const char* kExtremePiercingText = "2マス分、攻撃がつらぬける。";
constexpr std::uint16_t kExtremePricedKind = 567;
constexpr std::int64_t kExtremePrice = 1000;
constexpr KindList kExtremeUnmarkedKinds{86, 202, 225};
// Scrolls, technique books and staffs lose their blessing in ExtremeInsane.
constexpr std::uint16_t kExtremeFirstUnblessed = 190;
constexpr std::uint16_t kExtremeLastUnblessed = 386;

// Also the bounds check for the two row index arrays, which have 80 slots and no row for kind 0.
bool IsWeaponOrShield(std::uint16_t kind) { return kind >= 1 && kind <= kExtremeLastWeaponShield; }

// Each rule adds to `changed` with |=, which doesn't short-circuit, so every setter runs even
// after an earlier one reported a change. Writing these as || would skip the later rules.
WriteBackMask OnTurnChange(game::ObjView item, game::GameAddress itemAddress, ExtremeClass which) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    bool changed = false;
    WriteBackMask mask = 0;
    if (IsWeaponOrShield(kind)) {
        if (which == ExtremeClass::kInsane && kind == kExtremePiercingKind) {
            changed |= game::SetItemTexts(item, itemAddress, {.name = {}, .second = {}, .third = kExtremePiercingText});
            changed |= game::ClearItemBit20Of450(item);
        }
        // Mode kTurnChanged leaves the drawn capacity alone apart from the limit; kNewItem here
        // would redraw it on every turn.
        mask |= ChangeWeaponShield(item, which, WeaponShieldMode::kTurnChanged);
    }
    if (which != ExtremeClass::kInsane && game::IsRingKind(kind)) changed |= hack::SetItemCorrosionProof(item, false);
    if (kind == kExtremePricedKind) {
        // Only the middle of the three prices is set, to 1000; the other two are passed as
        // kGameKeepPrice.
        changed |= game::SetItemPrices(item, game::kKeepPrice, kExtremePrice, game::kKeepPrice);
    }
    if (kExtremeUnmarkedKinds.Has(kind)) {
        changed |= game::ClearRecordByteBits(item, game::LowByte(ItemRecord::kFlags2), ItemRecord::kFlags2Marked);
    }
    if (which == ExtremeClass::kInsane && kind >= kExtremeFirstUnblessed && kind <= kExtremeLastUnblessed) {
        changed |= game::ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    }
    // The weapon and shield mask is kept apart from `changed`, so either source alone is enough to
    // have the record written.
    return mask | (changed ? WriteBack::kWholeRecord : 0);
}

// --- The hero.

constexpr std::uint16_t kExtremeCancelled = 0xFFFF;
constexpr std::uint16_t kExtremeAlwaysCancelled = 434;
constexpr std::uint16_t kExtremeClearedCounter = 412;
constexpr std::uint16_t kExtremeClearingCounter = 438;

}  // namespace

WriteBackMask CancelCounter(game::ObjView hero, std::uint16_t offset) {
    const std::uint16_t value = hero[CharaRecord::StatusCounterAt(offset)];
    // Returning 0 for a counter that is idle or already cancelled avoids a needless write of the
    // character block on each later call.
    if (value == 0 || value == kExtremeCancelled) return 0;
    hero.Set(CharaRecord::StatusCounterAt(offset), kExtremeCancelled);
    return WriteBack::kCharaBlock;
}

int RollSealBonus(ExtremeClass which) {
    const auto& weights = kExtremeProfiles[Column(which)].sealBonusWeights;
    // All-zero weights mark the plain draw, used by Extreme, where 0, 1 and 2 come from
    // GetRandomBelow(3). They can't go to ChooseWeightedIndex, as there would be nothing to weigh.
    if (std::all_of(weights.begin(), weights.end(), [](std::uint32_t w) { return w == 0; })) {
        return static_cast<int>(game::GetRandomBelow(3));
    }
    return game::ChooseWeightedIndex(weights);
}

// The steps run in a fixed order: draw the capacity, cut it to the limit, then set the base
// strength. The cut therefore applies to the capacity just drawn as well as to one that grew
// later.
WriteBackMask ChangeWeaponShield(game::ObjView item, ExtremeClass which, WeaponShieldMode mode) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!IsWeaponOrShield(kind)) return 0;
    const std::size_t column = Column(which);
    WriteBackMask result = 0;
    // Kinds 76 to 79 have rows only so that the index is complete; this flag keeps both row rules
    // off them.
    const bool ruled = kind <= kExtremeLastRuledKind;
    if (mode == WeaponShieldMode::kNewItem && ruled) {
        const int capacity = NewCapacity(kExtremeCapacityRows[kExtremeCapacityRowOf[kind]].byHack[column], which);
        if (capacity >= 0) game::SetSealCapacity(item, capacity);
        result = WriteBack::kWholeRecord;
    }
    const std::uint8_t limit = kExtremeProfiles[column].capacityLimit;
    // Having a keep rule doesn't exempt a kind from the limit: 33, 41, 44 and 70 keep their
    // capacity when new, yet are cut here because kExtremeUnlimitedKinds lacks them.
    if (!kExtremeUnlimitedKinds.Has(kind) && game::GetSealCapacity(item) > limit) {
        game::SetSealCapacity(item, limit);
        result = WriteBack::kWholeRecord;
    }
    const std::uint16_t strength = kExtremeStrengthRows[kExtremeStrengthRowOf[kind]].byHack[column];
    if (ruled && strength != kKeepStrength && game::SetItemBaseStrength(item, strength)) {
        result = WriteBack::kWholeRecord;
    }
    return result;
}

WriteBackMask ConvertExtremeItem(game::ObjView item, game::GameAddress itemAddress, ExtremeClass which) {
    WriteBackMask mask = 0;
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        if (IsWeaponOrShield(item[ItemRecord::kKind])) {
            // The returned mask can be dropped because the whole record is marked just below,
            // whatever the rule did.
            ChangeWeaponShield(item, which, WeaponShieldMode::kNewItem);
        } else {
            ApplyNumberRule(item, which);
        }
        mask = WriteBack::kWholeRecord;
    }
    // Not an else branch: an item that is new on the turn change gets both passes, the second
    // keeping the capacity drawn by the first.
    if (hack::TurnCounterChanged()) mask |= OnTurnChange(item, itemAddress, which);
    // Stands outside the turn check, so Insane refreshes ring durability on every call of the
    // hook.
    if (which == ExtremeClass::kInsane && game::RefreshRingDurability(item)) mask |= WriteBack::kWholeRecord;
    return mask;
}

WriteBackMask ConvertExtremeHero(game::ObjView hero, ExtremeClass which) {
    const ExtremeProfile& profile = kExtremeProfiles[Column(which)];
    // Done before the floor test, so counter 434 is cancelled on every floor, while everything
    // after the test is limited to the profile's range.
    WriteBackMask mask = CancelCounter(hero, kExtremeAlwaysCancelled);
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    if (floor < profile.heroFirstFloor || floor > profile.heroLastFloor) return mask;
    for (const std::uint16_t offset : profile.heroFloorCounters) {
        // Offset 0 marks an unused slot, as in Extreme2's {400, 0}; without the test, the counter
        // at offset 0 would be cancelled.
        if (offset != 0) mask |= CancelCounter(hero, offset);
    }
    // Both tests are for nonzero, so a value of 0xFFFF counts too. Counter 412 is set to 0 rather
    // than 0xFFFF, and 438 is only read.
    if (hero[CharaRecord::StatusCounterAt(kExtremeClearedCounter)] != 0 && hero[CharaRecord::StatusCounterAt(kExtremeClearingCounter)] != 0) {
        hero.Set(CharaRecord::StatusCounterAt(kExtremeClearedCounter), 0);
        mask |= WriteBack::kCharaBlock;
    }
    if (hero[CharaRecord::kGitan] == 0) mask |= game::KillHero(hero);
    return mask;
}

void ResetNedayashiOnNewFloor() {
    if (hack::IsNewFloor()) ResetNedayashi();
}

}  // namespace hacks::extreme
