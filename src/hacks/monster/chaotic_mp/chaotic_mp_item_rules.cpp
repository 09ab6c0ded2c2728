#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItemTagged8(obj, ext, objAddress);
}

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::SetWeaponShieldData_(ObjView, GameAddress, chaotic_mp::ItemVisit) {
    return {};
}

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::SetRingData_(ObjView, chaotic_mp::ItemVisit) {
    return {};
}

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::SetStaffData_(ObjView) {
    return {};
}

void VeyraHackChaoticMP::SetTsuboData_(ObjView, chaotic_mp::PotPrice) {}

}  // namespace hacks
