#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtreme::SetMonsterPopControlData() {}
void VeyraHackMonsterPlusExtreme2::SetMonsterPopControlData() {}
void VeyraHackMonsterPlusExtremeInsane::SetMonsterPopControlData() {}

}  // namespace hacks
