// The Ittidannketu hacks' appearance tables and monster houses.

#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

void VeyraHackIttidannketuHard::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }

void VeyraHackIttidannketuVeryHard::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackIttidannketuVeryHard::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackIttidannketuVeryHard::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }
void VeyraHackIttidannketuVeryHard::SetMonsterHousePopData() { VeyraHackNormalHackBase::SetMonsterHousePopData(); }
void VeyraHackIttidannketuVeryHard::Cds1House() { VeyraHackNormalHackBase::Cds1House(); }

}  // namespace hacks
