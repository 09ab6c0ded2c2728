#include "hacks/monster/monster_plus_allstar.h"

namespace hacks {

std::string NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar::GetHackName() const { return "MonsterPlusAllstar"; }

}  // namespace hacks
