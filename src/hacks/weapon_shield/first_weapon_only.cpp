/*
 * Gives the hack's name, the same text as kProfile.name.
 */
#include "hacks/weapon_shield/first_weapon_only.h"

namespace hacks {

std::string VeyraHackFirstWeaponOnly::GetHackName() const { return "FirstWeaponOnly"; }

}  // namespace hacks
