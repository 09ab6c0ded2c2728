#include "hacks/monster/floor_enemy.h"

namespace hacks {

std::string VeyraHackFloorEnemy::GetHackName() const { return "FloorEnemy"; }

}  // namespace hacks
