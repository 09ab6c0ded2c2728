/*
 * Gives the hack's name, the same text as kProfile.name.
 */
#include "hacks/weapon_shield/buguya.h"

namespace hacks {

std::string VeyraHackBuguya::GetHackName() const { return "Buguya"; }

}  // namespace hacks
