#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

std::string VeyraHackMonsterPlusExtremeInsane::GetHackName() const { return "MonsterPlusExtremeInsane"; }

}  // namespace hacks
