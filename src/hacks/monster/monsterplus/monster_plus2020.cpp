#include "hacks/monster/monsterplus/monster_plus2020.h"

namespace hacks {

std::string VeyraHackMonsterPlus2020::GetHackName() const { return "MonsterPlus2020"; }

}  // namespace hacks
