/*
 * Returns the name, the same text as kProfile.name.
 */
#include "hacks/easy/first_weapon.h"

namespace hacks {

std::string VeyraHackFirstWeapon::GetHackName() const { return "FirstWeapon"; }

}  // namespace hacks
