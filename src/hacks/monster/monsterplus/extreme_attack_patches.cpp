#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtreme::Cds1MonsterSetting() {}
void VeyraHackMonsterPlusExtreme::Cds1MonsterAttack() {}
void VeyraHackMonsterPlusExtreme::Cds3MonsterAttack() {}
void VeyraHackMonsterPlusExtreme2::Cds1MonsterSetting() {}
void VeyraHackMonsterPlusExtreme2::Cds1MonsterAttack() {}
void VeyraHackMonsterPlusExtreme2::Cds3MonsterAttack() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1MonsterSetting() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1MonsterAttack() {}
void VeyraHackMonsterPlusExtremeInsane::Cds3MonsterAttack() {}
void VeyraHackMonsterPlusExtremeInsane::Cds3Veyra() {}

}  // namespace hacks
