#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtreme::Cds1Item() {}
void VeyraHackMonsterPlusExtreme2::Cds1Item() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1Item() {}

}  // namespace hacks
