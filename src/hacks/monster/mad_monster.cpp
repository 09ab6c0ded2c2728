#include "hacks/monster/mad_monster.h"

namespace hacks {

std::string VeyraHackMadMonster::GetHackName() const { return "MadMonster"; }

}  // namespace hacks
