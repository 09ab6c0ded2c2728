#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

bool VeyraHackChaoticMP::SetMonsterStatus_(ObjView, std::uint16_t, int, int, int, int) {
    return false;
}

bool VeyraHackChaoticMP::SetMonsterStatusWithAttack2_(ObjView, std::uint16_t, int, int, int, int, int) {
    return false;
}

}  // namespace hacks
