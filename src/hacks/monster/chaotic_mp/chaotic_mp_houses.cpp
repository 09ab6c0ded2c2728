#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

void VeyraHackChaoticMP::SetMonsterHousePopData() { VeyraHackNormalHackBase::SetMonsterHousePopData(); }

}  // namespace hacks
