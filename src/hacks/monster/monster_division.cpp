#include "hacks/monster/monster_division.h"

namespace hacks {

std::string VeyraHackMonsterDivision::GetHackName() const { return "MonsterDivision"; }

}  // namespace hacks
