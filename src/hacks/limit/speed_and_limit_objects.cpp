#include "hacks/limit/speed_and_limit.h"

namespace hacks {

VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertMonster(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertHaveItem(ObjView, GameAddress) { return 0; }

}  // namespace hacks
