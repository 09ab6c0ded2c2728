/*
 * Gives the hack's name, also the title of its submenu.
 */
#include "hacks/weapon_shield/nyoibou.h"

namespace hacks {

std::string VeyraHackNyoibou::GetHackName() const { return "Nyoibou"; }

}  // namespace hacks
