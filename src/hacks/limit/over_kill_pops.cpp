#include "hacks/limit/over_kill.h"

namespace hacks {

void VeyraHackOverKill::SetMonsterPopControlData() {}
void VeyraHackOverKill::SetTrapPopControlData() {}
void VeyraHackOverKill::SetItemPopControlData() {}
void VeyraHackOverKill::SetCommonItemPops() {}
void VeyraHackOverKill::SetBraceletPops() {}

}  // namespace hacks
