#include "hacks/monster/monster_plus_hard.h"

namespace hacks {

std::string VeyraHackMonsterPlusHard::GetHackName() const { return "MonsterPlusHard"; }

}  // namespace hacks
