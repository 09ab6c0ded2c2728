#include "hacks/trap/wheel_drop.h"

namespace hacks {

std::string VeyraHackWheelDrop::GetHackName() const { return "WheelDrop"; }

}  // namespace hacks
