/*
 * Returns the shield side's name, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_shield.h"

namespace hacks {

std::string VeyraHackShareWeaponShieldShield::GetHackName() const { return "ShareWeaponShield-Shield"; }

}  // namespace hacks
