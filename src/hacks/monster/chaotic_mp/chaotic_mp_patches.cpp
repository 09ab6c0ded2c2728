#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {


void VeyraHackChaoticMP::Cds1Veyra() { VeyraHackNormalHackBase::Cds1Veyra(); }
void VeyraHackChaoticMP::Cds1Higi() { VeyraHackNormalHackBase::Cds1Higi(); }
void VeyraHackChaoticMP::Cds1Trap() { VeyraHackNormalHackBase::Cds1Trap(); }
void VeyraHackChaoticMP::Cds1Item() { VeyraHackNormalHackBase::Cds1Item(); }
void VeyraHackChaoticMP::Cds1Map() { VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackChaoticMP::Cds1MonsterSetting() { VeyraHackNormalHackBase::Cds1MonsterSetting(); }
void VeyraHackChaoticMP::Cds1MonsterAttack() { VeyraHackNormalHackBase::Cds1MonsterAttack(); }
void VeyraHackChaoticMP::Cds1House() { VeyraHackNormalHackBase::Cds1House(); }
void VeyraHackChaoticMP::Cds3Item() { VeyraHackNormalHackBase::Cds3Item(); }
void VeyraHackChaoticMP::Cds3MonsterSetting() { VeyraHackNormalHackBase::Cds3MonsterSetting(); }
void VeyraHackChaoticMP::Cds3MonsterAttack() { VeyraHackNormalHackBase::Cds3MonsterAttack(); }

}  // namespace hacks
