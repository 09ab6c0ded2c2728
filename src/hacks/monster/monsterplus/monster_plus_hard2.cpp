#include "hacks/monster/monster_plus_hard2.h"

namespace hacks {

std::string VeyraHackMonsterPlusHard2::GetHackName() const { return "MonsterPlusHard2"; }

}  // namespace hacks
