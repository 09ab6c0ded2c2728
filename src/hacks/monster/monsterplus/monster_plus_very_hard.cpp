#include "hacks/monster/monster_plus_very_hard.h"

namespace hacks {

std::string VeyraHackMonsterPlusVeryHard::GetHackName() const { return "MonsterPlusVeryHard"; }

}  // namespace hacks
