#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtreme::SetMonsterHousePopData() {}
void VeyraHackMonsterPlusExtreme2::SetMonsterHousePopData() {}
void VeyraHackMonsterPlusExtremeInsane::SetMonsterHousePopData() {}

}  // namespace hacks
