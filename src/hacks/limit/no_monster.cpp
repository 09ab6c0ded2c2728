#include "hacks/limit/no_monster.h"

namespace hacks {

std::string VeyraHackNoMonster::GetHackName() const { return "NoMonster"; }

}  // namespace hacks
