/*
 * Gives the hack's name, spelled as in the header's profile.
 */
#include "hacks/weapon_shield/nyoibou_easy.h"

namespace hacks {

std::string VeyraHackNyoibouEasy::GetHackName() const { return "NyoibouEasy"; }

}  // namespace hacks
