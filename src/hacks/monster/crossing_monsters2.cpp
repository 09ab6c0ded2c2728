/*
 * Returns the CrossingMonsters2 display name as a newly built std::string.
 */
#include "hacks/monster/crossing_monsters2.h"

namespace hacks {

std::string VeyraHackCrossingMonsters2::GetHackName() const { return "CrossingMonsters2"; }

}  // namespace hacks
