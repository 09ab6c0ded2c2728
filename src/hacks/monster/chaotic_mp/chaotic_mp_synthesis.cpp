#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

void VeyraHackChaoticMP::InitTokushuGouseiTable() { VeyraHackNormalHackBase::InitTokushuGouseiTable(); }

}  // namespace hacks
