/*
 * Supplies the hack's name string, spelled the same as its profile's name.
 */
#include "hacks/limit/over_kill_easy.h"

namespace hacks {

std::string VeyraHackOverKillEasy::GetHackName() const { return "OverKillEasy"; }

}  // namespace hacks
