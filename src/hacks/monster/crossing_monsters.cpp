#include "hacks/monster/crossing_monsters.h"

namespace hacks {

std::string VeyraHackCrossingMonsters::GetHackName() const { return "CrossingMonsters"; }

}  // namespace hacks
