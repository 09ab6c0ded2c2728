#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtreme::Cds1Veyra() {}
void VeyraHackMonsterPlusExtreme::Cds1Higi() {}
void VeyraHackMonsterPlusExtreme::Cds1Trap() {}
void VeyraHackMonsterPlusExtreme::Cds1Map() {}
void VeyraHackMonsterPlusExtreme::Cds1House() {}
void VeyraHackMonsterPlusExtreme2::Cds1Veyra() {}
void VeyraHackMonsterPlusExtreme2::Cds1Higi() {}
void VeyraHackMonsterPlusExtreme2::Cds1Trap() {}
void VeyraHackMonsterPlusExtreme2::Cds1Map() {}
void VeyraHackMonsterPlusExtreme2::Cds1House() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1Veyra() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1Higi() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1Trap() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1Map() {}
void VeyraHackMonsterPlusExtremeInsane::Cds1House() {}

}  // namespace hacks
