/*
 * Gives the three Extreme hacks empty Cds1MonsterStatus bodies, so calling one of these overrides
 * changes no monster status.
 */
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtreme::Cds1MonsterStatus() {}
void VeyraHackMonsterPlusExtreme2::Cds1MonsterStatus() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1MonsterStatus() {}

}  // namespace hacks
