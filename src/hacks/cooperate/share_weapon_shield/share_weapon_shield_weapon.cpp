/*
 * Returns the weapon side's name, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_weapon.h"

namespace hacks {

std::string VeyraHackShareWeaponShieldWeapon::GetHackName() const { return "ShareWeaponShield-Weapon"; }

}  // namespace hacks
