#include "hacks/monster/monster_stick.h"

namespace hacks {

std::string VeyraHackMonsterStick::GetHackName() const { return "MonsterStick"; }

}  // namespace hacks
