#include "hacks/state/hard_healing.h"

namespace hacks {

std::string VeyraHackHardHealing::GetHackName() const { return "HardHealing"; }

}  // namespace hacks
