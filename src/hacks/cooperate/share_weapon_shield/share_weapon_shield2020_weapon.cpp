/*
 * Returns the weapon side's name, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"

namespace hacks {

std::string VeyraHackShareWeaponShield2020Weapon::GetHackName() const { return "ShareWeaponShield2020-Weapon"; }

}  // namespace hacks
