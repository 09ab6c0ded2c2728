/*
 * Returns the hack's name, the same text as in its kProfile.
 */
#include "hacks/monster/monster_plus.h"

namespace hacks {

std::string VeyraHackMonsterPlus::GetHackName() const { return "MonsterPlus"; }

}  // namespace hacks
