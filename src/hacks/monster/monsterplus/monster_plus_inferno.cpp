#include "hacks/monster/monsterplus/monster_plus_inferno.h"

namespace hacks {

std::string VeyraHackMonsterPlusInferno::GetHackName() const { return "MonsterPlusInferno"; }

}  // namespace hacks
