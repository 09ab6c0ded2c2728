#include "hacks/monster/monsterplus/monster_plus_extreme2.h"

namespace hacks {

std::string VeyraHackMonsterPlusExtreme2::GetHackName() const { return "MonsterPlusExtreme2"; }

}  // namespace hacks
