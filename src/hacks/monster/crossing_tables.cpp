// The Crossing hacks' appearance tables.

#include "hacks/monster/crossing_ghosts.h"
#include "hacks/monster/crossing_monsters.h"
#include "hacks/monster/crossing_monsters2.h"

namespace hacks {

void VeyraHackCrossingMonsters::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackCrossingMonsters::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackCrossingMonsters::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }

void VeyraHackCrossingMonsters2::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackCrossingMonsters2::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }

void VeyraHackCrossingGhosts::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackCrossingGhosts::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackCrossingGhosts::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }

}  // namespace hacks
