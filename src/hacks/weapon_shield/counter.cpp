/*
 * Gives the hack's name, repeating the text in its profile.
 */
#include "hacks/weapon_shield/counter.h"

namespace hacks {

std::string VeyraHackCounter::GetHackName() const { return "Counter"; }

}  // namespace hacks
