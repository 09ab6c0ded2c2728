/*
 * Returns the hack's name, the same text as in its kProfile.
 */
#include "hacks/monster/monster_plus2.h"

namespace hacks {

std::string VeyraHackMonsterPlus2::GetHackName() const { return "MonsterPlus2"; }

}  // namespace hacks
