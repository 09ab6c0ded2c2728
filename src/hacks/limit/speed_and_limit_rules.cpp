#include "hacks/limit/speed_and_limit.h"

namespace hacks {

bool VeyraHackSpeedAndLimit::IsDeathLimitViolated() { return false; }
void VeyraHackSpeedAndLimit::UpdateLimitText() {}
VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) { return 0; }

}  // namespace hacks
