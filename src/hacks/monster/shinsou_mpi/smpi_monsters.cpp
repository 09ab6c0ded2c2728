// The family's monster rules.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

hack::VeyraHack::Mask VeyraHackShinsouMPI::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

hack::VeyraHack::Mask VeyraHackShinsouMPIHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                 GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

}  // namespace hacks
