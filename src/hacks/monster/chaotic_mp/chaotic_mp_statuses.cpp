#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

void VeyraHackChaoticMP::Cds1MonsterStatus() { VeyraHackNormalHackBase::Cds1MonsterStatus(); }
void VeyraHackChaoticMP::Cds3MonsterStatus() { VeyraHackNormalHackBase::Cds3MonsterStatus(); }

}  // namespace hacks
