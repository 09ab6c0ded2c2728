#include "hacks/monster/monster_house.h"

namespace hacks {

std::string VeyraHackMonsterHouse::GetHackName() const { return "MonsterHouse"; }

}  // namespace hacks
