/*
 * Returns the weapon side's name, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_state_weapon.h"

namespace hacks {

std::string VeyraHackShareStateWeapon::GetHackName() const { return "ShareState-Weapon"; }

}  // namespace hacks
