#include "hacks/item/gamble.h"

namespace hacks {

int VeyraHackGamble::Init() { return VeyraHackNormalHackBase::Init(); }

hack::VeyraHack::Mask VeyraHackGamble::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}

hack::VeyraHack::Mask VeyraHackGamble::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

void VeyraHackGamble::Cds1Map() { VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackGamble::Cds1MonsterStatus() { VeyraHackNormalHackBase::Cds1MonsterStatus(); }
void VeyraHackGamble::Cds1House() { VeyraHackNormalHackBase::Cds1House(); }
void VeyraHackGamble::Cds3MonsterAttack() { VeyraHackNormalHackBase::Cds3MonsterAttack(); }
void VeyraHackGamble::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackGamble::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }
void VeyraHackGamble::SetMonsterHousePopData() { VeyraHackNormalHackBase::SetMonsterHousePopData(); }

}  // namespace hacks
