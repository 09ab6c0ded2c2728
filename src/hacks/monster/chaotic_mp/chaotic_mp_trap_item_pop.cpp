#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

void VeyraHackChaoticMP::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackChaoticMP::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }

}  // namespace hacks
