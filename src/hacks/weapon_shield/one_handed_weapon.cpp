/*
 * Gives the hack's name, which matches the profile's name field.
 */
#include "hacks/weapon_shield/one_handed_weapon.h"

namespace hacks {

std::string VeyraHackOneHandedWeapon::GetHackName() const { return "OneHandedWeapon"; }

}  // namespace hacks
