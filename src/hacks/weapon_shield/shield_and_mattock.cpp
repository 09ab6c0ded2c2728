/*
 * Gives the hack's name, repeating the text in its profile.
 */
#include "hacks/weapon_shield/shield_and_mattock.h"

namespace hacks {

std::string VeyraHackShieldAndMattock::GetHackName() const { return "ShieldAndMattock"; }

}  // namespace hacks
