#include "hacks/monster/monsterplus/monster_plus_inferno2.h"

namespace hacks {

std::string VeyraHackMonsterPlusInferno2::GetHackName() const { return "MonsterPlusInferno2"; }

}  // namespace hacks
