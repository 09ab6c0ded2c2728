#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}

}  // namespace hacks
