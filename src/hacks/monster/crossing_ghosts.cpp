/*
 * Returns the fixed string CrossingGhosts as this hack's name.
 */
#include "hacks/monster/crossing_ghosts.h"

namespace hacks {

std::string VeyraHackCrossingGhosts::GetHackName() const { return "CrossingGhosts"; }

}  // namespace hacks
