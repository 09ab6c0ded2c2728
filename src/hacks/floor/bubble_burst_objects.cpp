#include "hacks/floor/bubble_burst.h"

namespace hacks {

VeyraHackBubbleBurstBase::Mask VeyraHackBubbleBurstBase::ObjConvertItem(ObjView, ObjExtView, GameAddress) {
    return 0;
}
VeyraHackBubbleBurstBase::Mask VeyraHackBubbleBurstBase::ObjConvertMonster(ObjView, ObjExtView, GameAddress) {
    return 0;
}
VeyraHackBubbleBurstPrototype::Mask VeyraHackBubbleBurstPrototype::ObjConvertHaveItem(ObjView, GameAddress) {
    return 0;
}

}  // namespace hacks
