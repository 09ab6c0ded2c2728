// Naraku: the custom arms, arm values, staff charges, trap sight.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "game/data/trap_data.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/kind_rows.h"
#include "hacks/reproduce/naraku.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace naraku_arms {
namespace {

// ---- The custom arms.

// A weapon on the strengths of `strengthKind`; +358 0, flags 0.
constexpr items::WeaponDefinition NarakuWeaponRow(std::uint8_t sealCapacity, std::uint16_t weaponClass,
                                                  std::uint16_t strengthKind, std::uint16_t ownSeal,
                                                  std::uint16_t baseStrength, std::int32_t buyPrice,
                                                  std::int32_t sellPrice, std::string_view name,
                                                  std::string_view reading, std::string_view description) {
    // One kind supplies both +354 and +356, so the two words cannot drift apart. The texts are
    // views, not copies, which works because the rows below pass string literals, and those live
    // for the whole run.
    return {.sealCapacity = sealCapacity,
            .weaponClass = weaponClass,
            .word354 = items::WordOfKind(strengthKind),
            .word356 = items::WordOfKind(strengthKind),
            .word358 = 0,
            .ownSeal = ownSeal,
            .baseStrength = baseStrength,
            .flags = 0,
            .buyPrice = buyPrice,
            .sellPrice = sellPrice,
            .priceStep = items::kWeaponPriceStep,
            .sealRule = {},
            .name = name,
            .reading = reading,
            .description = description};
}

// A shield on the defence of `strengthKind`: no class code, +356 nor +358.
constexpr items::WeaponDefinition NarakuShieldRow(std::uint8_t sealCapacity, std::uint16_t strengthKind,
                                                  std::uint16_t ownSeal, std::uint16_t baseStrength,
                                                  std::uint16_t flags, std::int32_t buyPrice, std::int32_t sellPrice,
                                                  std::string_view name, std::string_view reading,
                                                  std::string_view description) {
    // Class, +356 and +358 take kUnset here, where a weapon row gives real values, even an
    // explicit 0 for +358.
    return {.sealCapacity = sealCapacity,
            .weaponClass = items::kUnset,
            .word354 = items::WordOfKind(strengthKind),
            .word356 = items::kUnset,
            .word358 = items::kUnset,
            .ownSeal = ownSeal,
            .baseStrength = baseStrength,
            .flags = flags,
            .buyPrice = buyPrice,
            .sellPrice = sellPrice,
            .priceStep = items::kWeaponPriceStep,
            .sealRule = {},
            .name = name,
            .reading = reading,
            .description = description};
}

// Capacity, class, strengths of kind, own seal, strength, prices; texts.
constexpr items::WeaponDefinition kNarakuKonbou = NarakuWeaponRow(
    5, 3, 1, 0, 4, 400, 200, "こんぼう", "こんぼう", "固い木を削りだして、\n握りやすくした武器。");
// Read against the parameters: capacity 3, class 12, strengths of kind 11, own seal 3, base
// strength 15, bought at 6000 and sold at 2400.
constexpr items::WeaponDefinition kNarakuMinoono = NarakuWeaponRow(
    3, 12, 11, 3, 15, 6000, 2400, "ミノタウロスの斧", "みのたうろすのおの", "力をこめやすく、\nたまに会心の一撃が出る。");
constexpr items::WeaponDefinition kNarakuNyoibou = NarakuWeaponRow(
    5, 10, 26, 28, 4, 20000, 10000, "如意棒", "にょいぼう", "相手に当たると勝手に伸びて、\n自分は1歩あとずさる。");
constexpr items::WeaponDefinition kNarakuKiduti = NarakuWeaponRow(
    3, 12, 39, 17, 14, 3000, 1500, "木づち", "きづち", "ワナを壊せるが、たまに武器が壊れる。");
// Capacity, defence of kind, own seal, strength, flags, prices; texts.
constexpr items::WeaponDefinition kNarakuHuuma = NarakuShieldRow(
    3, 50, 0, 16, 0, 15000, 3500, "風魔の盾", "ふうまのたて", "風魔鉄から作られた防御力の高い盾。");
// Of the six custom rows this one alone has non-zero flags (4).
constexpr items::WeaponDefinition kNarakuHoko = NarakuShieldRow(
    5, 61, 72, 7, 4, 13000, 5000, "矛の盾", "ほこのたて", "防御力だけでなく\u3000攻撃力も増える。\n両手持ち");

// ---- Arm values.

struct NarakuArmValue {
    // Shorter lists are padded with zeros, so a listed kind 0 could not be told from padding. A
    // sixth kind needs a larger array or a second row with the same value.
    std::array<std::uint16_t, 5> kinds;
    std::uint16_t value;
};
// Applied to new items only. No kind stands in two rows, so the order of the rows does not matter.
constexpr NarakuArmValue kNarakuSealCapacities[] = {
    {{2, 13, 29}, 5}, {{4, 24}, 6}, {{5, 48, 52, 69}, 4}, {{6, 17, 56}, 3}, {{57}, 1},
};
// Applied to new items and again on new turns. Kind 13 is in both tables: a new one gets capacity
// 5 and strength 9, while a new turn touches only the strength.
constexpr NarakuArmValue kNarakuBaseStrengths[] = {
    {{3, 13, 31}, 9}, {{4}, 12},  {{5}, 14},  {{6}, 20}, {{7, 46, 75}, 6}, {{9, 69}, 11},
    {{14, 37, 64, 65, 66}, 7}, {{17}, 4}, {{24}, 13}, {{53}, 2}, {{57}, 35}, {{58}, 8}, {{59}, 5},
};

// ---- Staff charges: the first count and its weights; the other staffs of
// the range draw 3-6.

enum class NarakuChargeRule : std::uint8_t { kDrawn, kNone, kKept };
// With kDrawn the count is `first` plus the index drawn from `weights`, so index 0 gives `first`
// itself. The other two rules ignore both fields, which is why their rows leave them at the
// defaults.
struct NarakuStaffCharges {
    std::array<std::uint16_t, 8> kinds;
    NarakuChargeRule rule;
    std::int32_t first = 0;
    std::array<std::uint32_t, 4> weights{};
};
// The weights add up to 100. From a first count of 4 they give 4 charges at 15, 5 at 40, 6 at 40
// and 7 at 5 in 100.
constexpr std::array<std::uint32_t, 4> kNarakuChargeWeights{15, 40, 40, 5};
// Kinds 355 and 360 give three weights only; the fourth is filled with 0, so they get 3, 4 or 5
// charges and not 6.
constexpr NarakuStaffCharges kNarakuStaffCharges[] = {
    {{352, 356, 359, 362, 364, 366, 368, 373}, NarakuChargeRule::kDrawn, 4, kNarakuChargeWeights},
    {{363, 367, 370, 376, 377}, NarakuChargeRule::kDrawn, 6, kNarakuChargeWeights},
    {{355, 360}, NarakuChargeRule::kDrawn, 3, {40, 40, 20}},
    {{371}, NarakuChargeRule::kNone},
    {{375, 378, 379, 380, 381, 384}, NarakuChargeRule::kKept},
};
// Used for kinds inside the range that no row lists, such as 353 or 385. Its own kind list is
// empty because it is picked by the failed search, not by a match.
constexpr NarakuStaffCharges kNarakuOtherStaffCharges{{}, NarakuChargeRule::kDrawn, 3, kNarakuChargeWeights};
constexpr std::uint16_t kNarakuFirstChargedStaff = 352;
// Inclusive: kind 385 still gets a draw.
constexpr std::uint16_t kNarakuLastChargedStaff = 385;

// ---- Staffs tagged 8.

constexpr std::uint16_t kNarakuTaggedStaffs[] = {363, 376};

// ---- Trap sight: traps with both bits of +96 are left alone.


}  // namespace
}  // namespace naraku_arms

namespace na = naraku_arms;

void VeyraHackNaraku::OriginalItemWeaponKonbou_naraku::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, na::kNarakuKonbou);
}
void VeyraHackNaraku::OriginalItemWeaponMinoono_naraku::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, na::kNarakuMinoono);
}
void VeyraHackNaraku::OriginalItemWeaponNyoibou_naraku::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, na::kNarakuNyoibou);
}
void VeyraHackNaraku::OriginalItemWeaponKiduti_naraku::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, na::kNarakuKiduti);
}
void VeyraHackNaraku::OriginalItemShieldHuuma_naraku::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, na::kNarakuHuuma);
}
void VeyraHackNaraku::OriginalItemShieldHoko_naraku::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, na::kNarakuHoko);
}

// Capacity is set once, at creation, so later changes to it survive new turns. The base strength
// is put back to the table's value on both kinds of visit.
bool VeyraHackNaraku::SetArmBaseValues(ObjView item, ArmVisit visit) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    // A new item counts as changed from the start, even when neither table lists its kind.
    bool changed = visit == ArmVisit::kNewItem;
    if (visit == ArmVisit::kNewItem) {
        if (const na::NarakuArmValue* row = RowListingKind(na::kNarakuSealCapacities, kind)) {
            game::SetSealCapacity(item, row->value);
        }
    }
    if (const na::NarakuArmValue* row = RowListingKind(na::kNarakuBaseStrengths, kind)) {
        // The `|=` does not short-circuit, so the strength is written even when `changed` is
        // already true.
        changed |= game::SetItemBaseStrength(item, row->value);
    }
    return changed;
}

void VeyraHackNaraku::SetStaffCharges(ObjView item) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    // This test has to come before the lookup: an item outside the range would find no row, fall
    // to the default charges and have its number overwritten.
    if (kind < na::kNarakuFirstChargedStaff || kind > na::kNarakuLastChargedStaff) return;
    const na::NarakuStaffCharges* row = RowListingKind(na::kNarakuStaffCharges, kind);
    const na::NarakuStaffCharges& charges = row != nullptr ? *row : na::kNarakuOtherStaffCharges;
    switch (charges.rule) {
        case na::NarakuChargeRule::kKept: return;
        // Writes an explicit 0, unlike kKept, which leaves whatever number the item already has.
        case na::NarakuChargeRule::kNone: game::SetItemNumber(item, 0); return;
        case na::NarakuChargeRule::kDrawn: break;
    }
    // For kind 363 the first count is 6 and the index runs from 0 to 3, so the result is 6 to 9.
    game::SetItemNumber(item, charges.first + game::ChooseWeightedIndex(charges.weights));
}

VeyraHackNaraku::Mask VeyraHackNaraku::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    using game::TrapRecord;
    if (game::IsTrapLeftAlone(obj)) return 0;
    // A trap already in the shown state is passed over, so it is not flagged and reported as
    // changed again on later visits.
    if (trapSight == 0 || !game::IsPlainTrapKind(obj) || obj[TrapRecord::kState] == TrapRecord::kStateShown) return 0;
    return game::SetObjectShownFlags(obj, ext);
}

VeyraHackNaraku::Mask VeyraHackNaraku::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    // The kind is looked up only for items that pass the first test; an item handled before would
    // otherwise have its charges drawn anew.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ||
        std::ranges::find(na::kNarakuTaggedStaffs, obj[game::ItemRecord::kKind]) == std::end(na::kNarakuTaggedStaffs)) {
        return 0;
    }
    // Both tagged kinds share the row that starts at 6, so a draw is always made here and the
    // write-back below always has a number to carry.
    SetStaffCharges(obj);
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
