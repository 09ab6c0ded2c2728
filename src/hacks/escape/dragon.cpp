/*
 * Gives the hack its name, which Init passes with its restart question.
 */
#include "hacks/escape/dragon.h"

namespace hacks {

std::string VeyraHackDragon::GetHackName() const { return "Dragon"; }

}  // namespace hacks
