#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtreme::SetTrapPopControlData() {}
void VeyraHackMonsterPlusExtreme2::SetTrapPopControlData() {}
void VeyraHackMonsterPlusExtremeInsane::SetTrapPopControlData() {}

}  // namespace hacks
