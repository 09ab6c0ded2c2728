/*
 * Turns an item's kind, the variant and the circumstances into one value and writes it as the
 * item's durability or number. Each entry point reads the kind from the record and looks for its
 * row in a constant table through RowOfKind; the variant then picks the column or list, and for
 * thrown items the current floor picks the band. A kind without a row is left alone, except that
 * staffs fall back to a shared row. No state is kept here between calls, so repeating a call that
 * draws will draw again.
 */
#include "hacks/monster/shinsou_mpi/smpi_item_data_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/monster/monsterplus/inferno_rules.h"

namespace hacks::shinsou_mpi {

namespace {

using game::ItemRecord;

// The kinds of a row; 0 fills the rest.
using KindRow = std::array<std::uint16_t, 12>;

// Returns a pointer into the constant table, or null when no row holds the kind. The first match
// wins, so a kind belongs in one row only.
template <typename Row, std::size_t N>
const Row* RowOfKind(const Row (&rows)[N], std::uint16_t kind) {
    // Short rows are padded with zeros, so without this test kind 0 would match the first row that
    // has fewer than twelve kinds.
    if (kind == 0) return nullptr;
    for (const Row& row : rows) {
        if (std::ranges::find(row.kinds, kind) != row.kinds.end()) return &row;
    }
    return nullptr;
}

// Unlike RowOfKind this has no guard for 0. The array sizes must match their entries exactly,
// since a padded 0 would make kind 0 count as listed.
template <std::size_t N>
constexpr bool IsListed(const std::array<std::uint16_t, N>& kinds, std::uint16_t kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// A number set as base + r(spread) (spread 0: base, without a draw), or kept.
enum class NumberForm : std::uint8_t { kKeep, kDrawn };
struct NumberRule {
    NumberForm form = NumberForm::kKeep;
    std::int32_t base = 0;
    std::uint32_t spread = 0;
};
// The spread is exclusive: Drawn(20, 6) gives 20 to 25.
constexpr NumberRule Drawn(std::int32_t base, std::uint32_t spread) { return {NumberForm::kDrawn, base, spread}; }
constexpr NumberRule Fixed(std::int32_t value) { return Drawn(value, 0); }
constexpr NumberRule kKeepNumber{};

// A kKeep rule writes nothing, so the item holds on to the number it came with.
void ApplyNumberRule(game::ObjView item, const NumberRule& rule) {
    if (rule.form == NumberForm::kDrawn) inferno::SetDrawnNumber(item, rule.base, rule.spread);
}

// --- Bracelets.

// Durability a bracelet has from the game: 25 or more.
constexpr std::uint16_t kFreshRingDurability = 25;

enum class RingForm : std::uint8_t {
    kFixed,         // the variant's value
    kDrawnWhenNew,  // kDrawnRing, on a new item only
};
// The value, and the durability from which a new turn sets it again.
struct RingRule {
    std::uint16_t value = 0;
    // With the default, V(4) lowers a fresh 25 to 4 once; 4 is below 25, so later turns leave the
    // wear alone. V(1, 1) matches from 1 up, so each new turn puts the durability back to 1 until
    // it reaches 0.
    std::uint16_t threshold = kFreshRingDurability;
};
struct RingRow {
    KindRow kinds;
    RingForm form;
    // Left at its defaults in the kDrawnWhenNew row, where SetRingData returns before reading it.
    std::array<RingRule, kVariantColumns> byVariant{};
};
constexpr RingRule V(std::uint16_t value, std::uint16_t threshold = kFreshRingDurability) { return {value, threshold}; }
constexpr NumberRule kDrawnRing = Drawn(56, 10);

// Columns: Normal, Easy, Hard.
constexpr RingRow kRingRows[] = {
    {{91, 93}, RingForm::kFixed, {V(4), V(8), V(1, 1)}},
    {{103}, RingForm::kFixed, {V(8), V(8), V(4)}},
    {{89, 99, 106}, RingForm::kFixed, {V(8), V(16), V(4)}},
    {{105}, RingForm::kFixed, {V(16), V(23), V(8)}},
    {{113}, RingForm::kFixed, {V(16), V(16), V(16)}},
    {{84, 96, 100, 124}, RingForm::kDrawnWhenNew},
};

// --- Pots.

// The number with the bargain, and without it.
struct PotRule {
    // Has no effect for the kinds in kUnbargainedPots, although 403 and 405 share rows with pots
    // that do use it.
    std::int32_t bargain = 0;
    NumberRule otherwise;
};
struct PotRow {
    KindRow kinds;
    std::array<PotRule, kVariantColumns> byVariant;
};
// Columns: Normal, Easy, Hard. 404 and the kinds without a row keep their number.
constexpr PotRow kPotRows[] = {
    {{388, 392}, {{{7, Drawn(3, 4)}, {7, Drawn(3, 4)}, {5, Drawn(3, 2)}}}},
    {{389, 390, 405}, {{{2, Fixed(1)}, {2, Fixed(1)}, {2, Fixed(1)}}}},
    {{391, 393, 398, 399, 403}, {{{7, Drawn(3, 4)}, {7, Drawn(3, 4)}, {6, Drawn(3, 3)}}}},
    {{394}, {{{7, kKeepNumber}, {7, kKeepNumber}, {6, Drawn(3, 3)}}}},
    {{395, 402}, {{{7, kKeepNumber}, {7, kKeepNumber}, {7, kKeepNumber}}}},
    {{396}, {{{7, Drawn(4, 3)}, {7, Drawn(4, 3)}, {6, Drawn(4, 2)}}}},
    {{397}, {{{5, Drawn(2, 3)}, {5, Drawn(3, 2)}, {5, Drawn(2, 3)}}}},
    {{400}, {{{7, kKeepNumber}, {7, kKeepNumber}, {5, Drawn(3, 2)}}}},
    {{401}, {{{2, Fixed(1)}, {3, Fixed(2)}, {2, Fixed(1)}}}},
};
constexpr std::array<std::uint16_t, 2> kUnbargainedPots{403, 405};

// --- Thrown items.

// Bands of the current floor: up to 33, 34-66, 67 on.
constexpr std::size_t kThrowBands = 3;
constexpr std::array<std::uint16_t, kThrowBands - 1> kThrowBandLastFloors{33, 66};

// The last floors are inclusive: 33 gives band 0, 34 and 66 give 1, 67 gives 2. The size test
// comes first so that the deepest band never reads past the limits.
std::size_t ThrowBand(std::uint16_t floor) {
    std::size_t band = 0;
    while (band < kThrowBandLastFloors.size() && floor > kThrowBandLastFloors[band]) ++band;
    return band;
}

using ThrowCounts = std::array<NumberRule, kThrowBands>;
struct ThrowRow {
    KindRow kinds;
    ThrowCounts normal;  // Normal, Hard and 106F
    ThrowCounts easy;
};
// Kinds without a row (128, 134-141, 143, 144) keep their count.
constexpr ThrowRow kThrowRows[] = {
    {{129, 142}, {Drawn(20, 6), Drawn(15, 6), Drawn(10, 6)}, {Drawn(25, 6), Drawn(20, 6), Drawn(15, 6)}},
    {{130}, {Drawn(15, 6), Drawn(10, 6), Drawn(5, 6)}, {Drawn(20, 6), Drawn(15, 6), Drawn(10, 6)}},
    {{131, 132, 145}, {Drawn(10, 6), Drawn(5, 6), Drawn(3, 3)}, {Drawn(15, 6), Drawn(10, 6), Drawn(5, 6)}},
    {{133}, {Drawn(5, 6), Drawn(3, 3), Drawn(1, 3)}, {Drawn(10, 6), Drawn(5, 6), Drawn(3, 3)}},
};

// --- Staffs.

enum class StaffForm : std::uint8_t {
    // A value of 4 gives 4 to 7 charges; with Normal's weights 15, 40, 40, 5 the results 5 and 6
    // are the common ones.
    kWeighted,  // value + the index the variant's weights pick (four values)
    kFixed,     // value
    kKeep,
};
struct StaffRow {
    KindRow kinds;
    std::int32_t bargain;
    StaffForm form;
    std::int32_t value;
};
// The second row fills all twelve places of KindRow, so another kind there needs a larger array.
// In the last row 371 gets 1 with the bargain and 0 without, while 375 is unbargained and gets 0
// either way.
constexpr StaffRow kStaffRows[] = {
    {{352, 356, 359, 364, 366, 368, 373}, 8, StaffForm::kWeighted, 4},
    {{353, 354, 357, 358, 361, 365, 369, 372, 374, 378, 380, 382}, 7, StaffForm::kWeighted, 3},
    {{355, 360, 381}, 6, StaffForm::kWeighted, 2},
    {{363, 367, 370, 376, 377}, 10, StaffForm::kWeighted, 6},
    {{379}, 5, StaffForm::kWeighted, 1},
    {{371, 375}, 1, StaffForm::kFixed, 0},
};
// 362 and every kind without a row.
constexpr StaffRow kOtherStaff{{}, 8, StaffForm::kKeep, 0};

struct StaffProfile {
    std::array<std::uint32_t, 4> weights;
    // A kind that never counts the bargain in this variant besides the shared ones; 0: none.
    std::uint16_t ownUnbargainedKind;
};
// Columns: Normal, Easy, Hard.
constexpr std::array<StaffProfile, kVariantColumns> kStaffProfiles{{
    {{15, 40, 40, 5}, 0},
    {{5, 40, 40, 15}, 0},
    {{20, 35, 40, 5}, 358},
}};
constexpr std::array<std::uint16_t, 6> kUnbargainedStaffs{375, 378, 379, 380, 381, 382};
// Not the same list as kUnbargainedStaffs: 371 is identified here but still counts the bargain.
constexpr std::array<std::uint16_t, 7> kIdentifiedStaffs{371, 375, 378, 379, 380, 381, 382};

}  // namespace

bool SetRingData(game::ObjView item, SmpiVariant variant, RingCheck check) {
    const RingRow* row = RowOfKind(kRingRows, item[ItemRecord::kKind]);
    if (row == nullptr) return false;
    if (row->form == RingForm::kDrawnWhenNew) {
        // A drawn durability would be rolled afresh on every turn if this let a new turn through.
        if (check != RingCheck::kNewItem) return false;
        game::SetItemDurability(
            item, static_cast<std::uint16_t>(kDrawnRing.base + game::GetRandomBelow(kDrawnRing.spread)));
        return true;
    }
    const RingRule& rule = row->byVariant[VariantColumn(variant)];
    // Only a new turn is tested against the threshold; a new item takes the value whatever
    // durability it has.
    if (check == RingCheck::kNewTurn && game::GetItemDurability(item) < rule.threshold) return false;
    game::SetItemDurability(item, rule.value);
    return true;
}

void SetTsuboData(game::ObjView item, SmpiVariant variant, ShopBargain bargain) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const PotRow* row = RowOfKind(kPotRows, kind);
    // The bargain does not matter for a kind without a row: 404 keeps its number even when the
    // bargain is given.
    if (row == nullptr) return;
    const PotRule& rule = row->byVariant[VariantColumn(variant)];
    if (bargain == ShopBargain::kGiven && !IsListed(kUnbargainedPots, kind)) {
        game::SetItemNumber(item, rule.bargain);
        return;
    }
    ApplyNumberRule(item, rule.otherwise);
}

void SetThrowData(game::ObjView item, SmpiVariant variant) {
    const ThrowRow* row = RowOfKind(kThrowRows, item[ItemRecord::kKind]);
    if (row == nullptr) return;
    // Only Easy is singled out, so any other variant reads the normal list.
    const ThrowCounts& counts = variant == SmpiVariant::kEasy ? row->easy : row->normal;
    ApplyNumberRule(item, counts[ThrowBand(game::TheGameSnapshot().currentFloor)]);
}

void SetStaffData(game::ObjView item, SmpiVariant variant, ShopBargain bargain) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const StaffProfile& profile = kStaffProfiles[VariantColumn(variant)];
    const StaffRow* found = RowOfKind(kStaffRows, kind);
    // A staff without a row still gets 8 with the bargain; otherwise kKeep matches no branch below
    // and the number stays.
    const StaffRow& row = found != nullptr ? *found : kOtherStaff;
    // In Hard, 358 fails the last test and draws 3 to 6 instead of taking 7. The test for 0 stops
    // "no own kind" from being compared as if it were a kind.
    const bool counted = bargain == ShopBargain::kGiven && !IsListed(kUnbargainedStaffs, kind) &&
                         (profile.ownUnbargainedKind == 0 || kind != profile.ownUnbargainedKind);
    if (counted) {
        game::SetItemNumber(item, row.bargain);
    } else if (row.form == StaffForm::kWeighted) {
        game::SetItemNumber(item, row.value + game::ChooseWeightedIndex(profile.weights));
    } else if (row.form == StaffForm::kFixed) {
        game::SetItemNumber(item, row.value);
    }
    // Runs after every branch, so identification does not depend on how the charges were set, or
    // on the bargain.
    if (IsListed(kIdentifiedStaffs, kind)) game::SetIdentified(item);
}

}  // namespace hacks::shinsou_mpi
