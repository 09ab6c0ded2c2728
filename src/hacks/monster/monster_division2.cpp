/*
 * Gives the hack's name as a fixed string, whatever its state.
 */
#include "hacks/monster/monster_division2.h"

namespace hacks {

std::string VeyraHackMonsterDivision2::GetHackName() const { return "MonsterDivision2"; }

}  // namespace hacks
