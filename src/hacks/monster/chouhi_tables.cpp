// The Chouhi hacks' appearance tables, the 800-turn mode switch and the
// house of ChouhiHard2.

#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"

namespace hacks {

void VeyraHackChouhiHard::Cds3MonsterSetting() { VeyraHackNormalHackBase::Cds3MonsterSetting(); }
void VeyraHackChouhiHard::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackChouhiHard::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackChouhiHard::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }
void VeyraHackChouhiHard::SetHigiBookPopNums() {}

void VeyraHackChouhiHard2::SetMonsterPopControlData() { VeyraHackChouhiHard::SetMonsterPopControlData(); }
void VeyraHackChouhiHard2::SetItemPopControlData() { VeyraHackChouhiHard::SetItemPopControlData(); }
void VeyraHackChouhiHard2::SetMonsterHousePopData() { VeyraHackChouhiHard::SetMonsterHousePopData(); }

}  // namespace hacks
