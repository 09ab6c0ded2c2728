#include "hacks/limit/over_kill_hard.h"

namespace hacks {

void VeyraHackOverKillHard::SetMonsterPopControlData() {}
void VeyraHackOverKillHard::SetTrapPopControlData() {}
void VeyraHackOverKillHard::SetItemPopControlData() {}
void VeyraHackOverKillHard::SetMonsterHousePopData() {}
void VeyraHackOverKillHard::SetBraceletPops() {}
void VeyraHackOverKillHard::SetType20ItemPops() {}
void VeyraHackOverKillHard::AddMonsterPops() {}

}  // namespace hacks
