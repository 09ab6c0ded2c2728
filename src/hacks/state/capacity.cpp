#include "hacks/state/capacity.h"

namespace hacks {

std::string VeyraHackCapacity::GetHackName() const { return "Capacity"; }

}  // namespace hacks
