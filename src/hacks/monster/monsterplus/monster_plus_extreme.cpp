#include "hacks/monster/monsterplus/monster_plus_extreme.h"

namespace hacks {

std::string VeyraHackMonsterPlusExtreme::GetHackName() const { return "MonsterPlusExtreme"; }

}  // namespace hacks
