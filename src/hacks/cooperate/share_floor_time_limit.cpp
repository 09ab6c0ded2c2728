#include "hacks/cooperate/share_floor_time_limit.h"

namespace hacks {

std::string VeyraHackShareFloorTimeLimit::GetHackName() const { return "ShareFloorTimeLimit"; }

}  // namespace hacks
