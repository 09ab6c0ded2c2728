// Season: the monster attacks of a floor start and of every tick, the
// floor-start monster values, the monster table and the houses.

#include "hacks/floor/season.h"

namespace hacks {

void VeyraHackSeason::Cds1MonsterAttack() { hack::VeyraHackNormalHackBase::Cds1MonsterAttack(); }
void VeyraHackSeason::Cds2MonsterAttack() { hack::VeyraHackNormalHackBase::Cds2MonsterAttack(); }
void VeyraHackSeason::Cds1MonsterSetting() { hack::VeyraHackNormalHackBase::Cds1MonsterSetting(); }
void VeyraHackSeason::Cds1House() { hack::VeyraHackNormalHackBase::Cds1House(); }
void VeyraHackSeason::SetMonsterPopControlData() { hack::VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackSeason::SetMonsterHousePopData() { hack::VeyraHackNormalHackBase::SetMonsterHousePopData(); }

}  // namespace hacks
