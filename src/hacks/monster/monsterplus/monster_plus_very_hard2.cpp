#include "hacks/monster/monsterplus/monster_plus_very_hard2.h"

namespace hacks {

std::string VeyraHackMonsterPlusVeryHard2::GetHackName() const { return "MonsterPlusVeryHard2"; }

}  // namespace hacks
