/*
 * Fills item weights and pop tables for the two ShareWeaponShield2020 sides. Both sides take the
 * same steps and differ in their weight rows, in the floor table they empty and in their last
 * call.
 */
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_pop_rows.h"
#include "hacks/common/share_weapon_shield2020_items.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"

namespace hacks {

namespace ws2020 = share_weapon_shield2020;

namespace share_weapon_shield2020_sides {

// The other side's floor table goes to the game empty.
constexpr ItemPopRow kShieldsEmpty[] = {item_pop_rows::ForceEmpty(item_pop_tables::kShieldFloorTable)};
constexpr ItemPopRow kWeaponsEmpty[] = {item_pop_rows::ForceEmpty(item_pop_tables::kWeaponFloorTable)};

}  // namespace share_weapon_shield2020_sides

namespace ws2020_sides = share_weapon_shield2020_sides;

void VeyraHackShareWeaponShield2020Weapon::Cds1Item() {
    ws2020::WriteItemWeights(ws2020::kWeaponSideWeights);
    // The common step follows the side's weights on both sides, so keep the two bodies in the same
    // order.
    ws2020::Cds1ItemCommon();
}

void VeyraHackShareWeaponShield2020Weapon::SetItemPopControlData() {
    FillItemPopData(itemPop, ws2020_sides::kShieldsEmpty);
    ws2020::SetItemPopControlDataCommon(itemPop);
    // The side's own edits run last, on tables that the empty row and the common filler have
    // already worked on.
    ws2020::SetItemPopControlDataWeapon(itemPop, ws2020::ShopPops::kAsListed);
}

void VeyraHackShareWeaponShield2020Shield::Cds1Item() {
    ws2020::WriteItemWeights(ws2020::kShieldSideWeights);
    ws2020::Cds1ItemCommon();
}

void VeyraHackShareWeaponShield2020Shield::SetItemPopControlData() {
    FillItemPopData(itemPop, ws2020_sides::kWeaponsEmpty);
    ws2020::SetItemPopControlDataCommon(itemPop);
    ws2020::SetItemPopControlDataShield(itemPop, ws2020::ShopPops::kAsListed);
}

}  // namespace hacks
