#include "hacks/limit/speed_and_limit.h"

namespace hacks {

std::string VeyraHackSpeedAndLimit::GetHackName() const { return "SpeedAndLimit"; }

}  // namespace hacks
