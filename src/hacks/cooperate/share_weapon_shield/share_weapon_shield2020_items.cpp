#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"

namespace hacks {

void VeyraHackShareWeaponShield2020Weapon::Cds1Item() {}
void VeyraHackShareWeaponShield2020Weapon::SetItemPopControlData() {}
void VeyraHackShareWeaponShield2020Shield::Cds1Item() {}
void VeyraHackShareWeaponShield2020Shield::SetItemPopControlData() {}

}  // namespace hacks
