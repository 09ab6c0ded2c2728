/*
 * Gives the hack's name; a rename must also change kProfile.name.
 */
#include "hacks/weapon_shield/weapon_and_shield_restriction.h"

namespace hacks {

std::string VeyraHackWeaponAndShieldRestriction::GetHackName() const { return "WeaponAndShieldRestriction"; }

}  // namespace hacks
