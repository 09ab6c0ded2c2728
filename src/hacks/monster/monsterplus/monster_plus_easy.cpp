#include "hacks/monster/monster_plus_easy.h"

namespace hacks {

std::string VeyraHackMonsterPlusEasy::GetHackName() const { return "MonsterPlusEasy"; }

}  // namespace hacks
