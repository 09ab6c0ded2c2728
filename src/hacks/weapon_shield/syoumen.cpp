/*
 * Gives the hack's name, the same text as kProfile.name.
 */
#include "hacks/weapon_shield/syoumen.h"

namespace hacks {

std::string VeyraHackSyoumen::GetHackName() const { return "Syoumen"; }

}  // namespace hacks
