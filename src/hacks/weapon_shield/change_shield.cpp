/*
 * Gives the hack's name; a rename must also change kProfile.name.
 */
#include "hacks/weapon_shield/change_shield.h"

namespace hacks {

std::string VeyraHackChangeShield::GetHackName() const { return "ChangeShield"; }

}  // namespace hacks
