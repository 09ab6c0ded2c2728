// The family's item rules.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

hack::VeyraHack::Mask VeyraHackShinsouMPI::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

hack::VeyraHack::Mask VeyraHackShinsouMPIEasy::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

hack::VeyraHack::Mask VeyraHackShinsouMPIHard::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

hack::VeyraHack::Mask VeyraHackSMPIH106F::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

}  // namespace hacks
