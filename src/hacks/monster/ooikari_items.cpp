#include "hacks/monster/ooikari.h"

namespace hacks {

VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

}  // namespace hacks
