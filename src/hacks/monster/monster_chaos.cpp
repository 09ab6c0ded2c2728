#include "hacks/monster/monster_chaos.h"

namespace hacks {

std::string VeyraHackMonsterChaos::GetHackName() const { return "MonsterChaos"; }

}  // namespace hacks
