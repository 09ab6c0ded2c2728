#include "hacks/reproduce/monster_table_enki.h"

namespace hacks {

std::string VeyraHackMonsterTableEnki::GetHackName() const { return "MonsterTableEnki"; }

}  // namespace hacks
