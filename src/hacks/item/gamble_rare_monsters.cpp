#include "hacks/item/gamble.h"

namespace hacks {

hack::VeyraHack::Mask VeyraHackGamble::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

}  // namespace hacks
