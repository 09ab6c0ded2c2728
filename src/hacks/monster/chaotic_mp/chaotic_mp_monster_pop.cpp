/*
 * Leaves monster pop control entirely to VeyraHackNormalHackBase and adds nothing for ChaoticMP+.
 */
#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

void VeyraHackChaoticMP::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }

}  // namespace hacks
