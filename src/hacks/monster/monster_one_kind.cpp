#include "hacks/monster/monster_one_kind.h"

namespace hacks {

std::string VeyraHackMonsterOneKind::GetHackName() const { return "MonsterOneKind"; }

}  // namespace hacks
