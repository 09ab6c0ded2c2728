/*
 * Adds up what the hero carries and holds the hero while the total is above the current floor's
 * limit. On a turn change, EvaluateCarriedWeight starts from a base made of the hero's stats, adds
 * each row of the inventory mirror and writes kTrappedCounter in the hero's record. The weights
 * come from the tables in capacity_rows, with the variant choosing the column. The hard class runs
 * the same evaluation first, then holds or restores kSealedCounter depending on the hero's
 * strength. The returned masks name the block to be written back.
 */
#include "hacks/state/capacity.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/state/yokeina_osewa.h"
#include "hacks/state/yokeina_osewa_hard.h"

namespace hacks {

namespace capacity_rows {
namespace {

// The row of every kind of the table, kNoRow for the others.
inline constexpr std::uint8_t kNoRow = 0xFF;
// One more than 607, the highest kind in kItemWeights. A row with a higher kind needs this raised,
// since the index is filled at compile time and a write past its end does not compile.
inline constexpr std::size_t kIndexedKinds = 608;
inline constexpr std::size_t kSealIds = 256;

// Turns the row list inside out so that a lookup is one array access. Row numbers must stay below
// kNoRow, and a kind listed in two rows would get the later one.
constexpr std::array<std::uint8_t, kIndexedKinds> IndexItemRows() {
    std::array<std::uint8_t, kIndexedKinds> index{};
    index.fill(kNoRow);
    for (std::size_t r = 0; r < std::size(kItemWeights); ++r) {
        for (const KindRange range : kItemWeights[r].kinds) {
            // Unused places in a row's array are zero-filled, so the first 0 marks the end of the
            // list.
            if (range.first == 0) break;
            for (std::size_t kind = range.first; kind <= range.last; ++kind) index[kind] = static_cast<std::uint8_t>(r);
        }
    }
    return index;
}
constexpr std::array<std::uint8_t, kSealIds> IndexSealRows() {
    std::array<std::uint8_t, kSealIds> index{};
    index.fill(kNoRow);
    for (std::size_t r = 0; r < std::size(kSealWeights); ++r) {
        for (const std::uint8_t id : kSealWeights[r].ids) {
            if (id == 0) break;
            index[id] = static_cast<std::uint8_t>(r);
        }
    }
    return index;
}
inline constexpr auto kItemRowOf = IndexItemRows();
inline constexpr auto kSealRowOf = IndexSealRows();

// Charges above this weigh by the number.
inline constexpr std::int64_t kLightCharges = 7;
// Makes the two branches meet: at 7 charges n - 2 is 5, the same as the light weight, and 8
// charges weigh 6 a.
inline constexpr std::int64_t kChargesOffset = 2;
inline constexpr std::int64_t kLightChargesWeight = 5;

// PerNumber(2, 10) gives 16 for n = 3 but 0 for n = 0, so the b part also disappears without a
// positive number. ShieldPlus(20) gives 70 for n = 15: 50 for the number plus 20.
constexpr std::int64_t Evaluate(const Weight& w, std::int64_t n) {
    switch (w.kind) {
    case WeightKind::kFixed: return w.a;
    case WeightKind::kPerNumber: return n > 0 ? w.a * n + w.b : 0;
    case WeightKind::kShieldPlus: return ShieldPlusWeight(n) + w.a;
    case WeightKind::kScaled: return n * w.a / w.b;
    case WeightKind::kCharges: return n > kLightCharges ? w.a * (n - kChargesOffset) : kLightChargesWeight * w.a;
    }
    return 0;
}

}  // namespace

std::int64_t TableWeight(CapacityVariant variant, std::uint16_t kind, std::int32_t number) {
    // The range test must come first, as it keeps the second test inside the index.
    if (kind >= kIndexedKinds || kItemRowOf[kind] == kNoRow) return 0;
    return Evaluate(kItemWeights[kItemRowOf[kind]].weights[static_cast<std::size_t>(variant)], number);
}

std::int32_t SealWeight(CapacityVariant variant, std::uint8_t sealId) {
    // Needs no range test: the index has 256 entries, one for each value of the 8-bit id.
    if (kSealRowOf[sealId] == kNoRow) return 0;
    return kSealWeights[kSealRowOf[sealId]].weights[static_cast<std::size_t>(variant)];
}

}  // namespace capacity_rows

namespace {

using game::CharaRecord;
using game::ItemRecord;

// Clamps before narrowing, so a total too large for 32 bits stays at the limit of its sign instead
// of wrapping around.
std::int32_t CapacitySaturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int64_t CapacityBase(const capacity_rows::BaseRow& base, const game::HeroValues& hero) {
    const bool maximum = base.strength == capacity_rows::BaseStrength::kMaximum;
    const std::int64_t strength = maximum ? hero.maxStrength : hero.strength;
    // Fullness is multiplied before it is divided: 101 with times 3 and divisor 2 gives 151, while
    // dividing first would give 150.
    return std::int64_t{base.perLevel} * hero.level + hero.maxHp / base.hpDivisor +
           std::int64_t{hero.maxFullness} * base.fullnessTimes / base.fullnessDivisor + base.perStrength * strength;
}

bool CapacityIsTrainedKind(std::uint16_t kind) {
    return std::find(std::begin(capacity_rows::kTrainedKinds), std::end(capacity_rows::kTrainedKinds), kind) !=
           std::end(capacity_rows::kTrainedKinds);
}

// One carried item's weight.
std::int64_t CapacityItemWeight(capacity_rows::CapacityVariant variant, game::ConstObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    std::int64_t w = capacity_rows::TableWeight(variant, kind, item[ItemRecord::kNumber]);
    if (game::IsWeaponOrShieldKind(kind)) {
        const auto seals = item[ItemRecord::kSealIds];
        // The seal list ends at the first 0, so a 0 in front means no seals. Such a weapon or
        // shield weighs half: kind 1 with number 5 in the kYokeinaOsewa column gives 10, then 5.
        if (seals[0] == 0) {
            if (w > 0) w /= 2;
        } else {
            const bool halved = capacity_rows::RulesOf(variant).halvesTrainedSeals && CapacityIsTrainedKind(kind);
            for (const std::uint8_t id : seals) {
                if (id == 0) break;
                const std::int32_t seal = capacity_rows::SealWeight(variant, id);
                // Only the seal's share is halved, not the table weight: kind 29 with number 5 and
                // seal 3 in the hard column weighs 15 + 20 = 35.
                w += halved ? seal / 2 : seal;
            }
        }
    }
    const bool blessed = (item[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) != 0;
    if (blessed && (game::IsScrollKind(kind) || game::IsStaffKind(kind))) w *= 2;
    return w;
}

// An address that is no record of the table weighs nothing.
std::int64_t CapacityWeightAt(capacity_rows::CapacityVariant variant, game::GameAddress address,
                              game::ObjRecordBuffer& buffer) {
    if (address.IsZero() || !game::ReadTableRecord(address, game::ObjView(buffer))) return 0;
    return CapacityItemWeight(variant, game::ConstObjView(buffer));
}

std::int64_t CapacityRowWeight(capacity_rows::CapacityVariant variant, const game::InventoryMirrorRow& row) {
    game::ObjRecordBuffer item{};
    const bool itemRead = !row.item.IsZero() && game::ReadTableRecord(row.item, game::ObjView(item));
    // Leaves before the contents are added, so a balloon pot also takes the weight of what it
    // holds out of the total.
    if (itemRead && capacity_rows::RulesOf(variant).skipsBalloonPot &&
        game::ConstObjView(item)[ItemRecord::kKind] == capacity_rows::kBalloonPot) {
        return 0;
    }
    game::ObjRecordBuffer content{};
    std::int64_t total = 0;
    for (const game::GameAddress address : row.contents) total += CapacityWeightAt(variant, address, content);
    // Contents count even when the row's own item can't be read.
    return itemRead ? total + CapacityItemWeight(variant, game::ConstObjView(item)) : total;
}

bool CapacityOverStrong() {
    const game::HeroValues& hero = game::TheGameSnapshot().hero;
    namespace rows = capacity_rows;
    // The stat thresholds are inclusive, while the equipment test below is strict: level 76 is
    // enough, but an equipped number must reach 31.
    if (hero.level >= rows::kOverStrongLevel || hero.maxHp >= rows::kOverStrongMaxHp ||
        hero.strength >= rows::kOverStrongStrength || hero.maxFullness >= rows::kOverStrongMaxFullness) {
        return true;
    }
    for (const game::EquipSlot slot : {game::EquipSlot::kWeapon, game::EquipSlot::kShield}) {
        if (game::EquippedNumber(slot) > rows::kOverStrongEquipNumber) return true;
    }
    return false;
}

}  // namespace

int CapacityWeightLimit(std::uint16_t currentFloor) {
    for (const capacity_rows::LimitRow& row : capacity_rows::kLimits) {
        if (currentFloor >= row.first && currentFloor <= row.last) return row.limit;
    }
    return capacity_rows::kDefaultLimit;
}

hack::VeyraHack::Mask EvaluateCarriedWeight(capacity_rows::CapacityVariant variant, game::ObjView hero,
                                            std::int32_t& weight) {
    // Between turn changes `weight` keeps its last value, which the information text goes on
    // showing.
    if (!hack::TurnCounterChanged()) return 0;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    std::int64_t total = CapacityBase(capacity_rows::RulesOf(variant).base, s.hero);
    for (const game::InventoryMirrorRow& row : s.inventoryMirror) total += CapacityRowWeight(variant, row);
    weight = CapacitySaturated(total);
    // A weight equal to the limit is still allowed: on floor 85, 900 leaves the hero free and 901
    // holds.
    if (weight > CapacityWeightLimit(s.currentFloor)) {
        // Already held, so there is nothing to write back.
        if (hero[CharaRecord::kTrappedCounter] == capacity_rows::kCounterHeld) return 0;
        hero.Set(CharaRecord::kTrappedCounter, capacity_rows::kCounterHeld);
        return game::WriteBack::kCharaBlock;
    }
    hero.Set(CharaRecord::kTrappedCounter, 0);
    return game::WriteBack::kCharaBlock;
}

void SetCarriedWeightText(std::int32_t weight) {
    hack::TheHackContext().SetInfoText(" 重量 " + std::to_string(weight) + " / " +
                                       std::to_string(CapacityWeightLimit(game::TheGameSnapshot().currentFloor)));
}

VeyraHackCapacity::Mask VeyraHackCapacity::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return EvaluateCarriedWeight(capacity_rows::CapacityVariant::kCapacity, obj, weight);
}

int VeyraHackCapacity::AddHaveItem() {
    AddIdentifiedItems(capacity_rows::kCapacityStartingItems);
    return 0;
}

void VeyraHackCapacity::SetTrapPopControlData() {
    // The removal works on what this call leaves in trapPop, so it has to come second.
    SetTrapPopDataDefault(trapPop);
    trapPop.Remove(capacity_rows::kCapacityRemovedTrap);
}

int VeyraHackCapacity::ShieldPlusWeight(std::int32_t number) {
    return CapacitySaturated(capacity_rows::ShieldPlusWeight(number));
}

VeyraHackYokeinaOsewa::Mask VeyraHackYokeinaOsewa::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return EvaluateCarriedWeight(Variant(), obj, weight);
}

int VeyraHackYokeinaOsewa::AddHaveItem() {
    AddIdentifiedItems(capacity_rows::kYokeinaOsewaStartingItems);
    return 0;
}

int VeyraHackYokeinaOsewa::ItemWeight(std::uint16_t kind, std::int32_t number) {
    using capacity_rows::CapacityVariant;
    return CapacitySaturated(capacity_rows::TableWeight(CapacityVariant::kYokeinaOsewa, kind, number));
}

int VeyraHackYokeinaOsewaHard::ItemWeight(std::uint16_t kind, std::int32_t number) {
    using capacity_rows::CapacityVariant;
    return CapacitySaturated(capacity_rows::TableWeight(CapacityVariant::kYokeinaOsewaHard, kind, number));
}

VeyraHackYokeinaOsewaHard::Mask VeyraHackYokeinaOsewaHard::ObjConvertVeyra(ObjView obj, ObjExtView ext,
                                                                            GameAddress objAddress) {
    // Runs first so that the weight rule applies whatever the branches below return; its mask is
    // carried through each of them.
    Mask mask = VeyraHackYokeinaOsewa::ObjConvertVeyra(obj, ext, objAddress);
    if (!hack::TurnCounterChanged()) return mask;
    const std::uint16_t sealed = obj[CharaRecord::kSealedCounter];
    if (CapacityOverStrong()) {
        // The held value must not be saved over the counter stored when the hold began.
        if (sealed == capacity_rows::kCounterHeld) return mask;
        savedSealedCounter = sealed;
        obj.Set(CharaRecord::kSealedCounter, capacity_rows::kCounterHeld);
        return mask | game::WriteBack::kCharaBlock;
    }
    // A counter at 0 has no hold left to undo, so the saved value is dropped and can't be put back
    // later.
    if (sealed == 0) {
        savedSealedCounter = kNothingSaved;
        return mask;
    }
    // With nothing saved, a nonzero counter did not come from this rule and is left alone.
    if (savedSealedCounter == kNothingSaved) return mask;
    // Puts back the count from before the hold: a counter of 5 becomes 0xFFFF while the hero is
    // over-strong, then 5 again.
    obj.Set(CharaRecord::kSealedCounter, static_cast<std::uint16_t>(savedSealedCounter));
    savedSealedCounter = kNothingSaved;
    return mask | game::WriteBack::kCharaBlock;
}

}  // namespace hacks
