/*
 * Returns the Ginneko hack's name; its other methods sit beside Enki's.
 */
#include "hacks/reproduce/monster_table_ginneko.h"

namespace hacks {

std::string VeyraHackMonsterTableGinneko::GetHackName() const { return "MonsterTableGinneko"; }

}  // namespace hacks
