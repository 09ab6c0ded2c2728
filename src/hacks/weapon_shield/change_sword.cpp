/*
 * Gives the hack's name, spelled as in the header's profile.
 */
#include "hacks/weapon_shield/change_sword.h"

namespace hacks {

std::string VeyraHackChangeSword::GetHackName() const { return "ChangeSword"; }

}  // namespace hacks
