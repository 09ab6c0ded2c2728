#include "hacks/floor/mission/mission.h"

namespace hacks {

std::string VeyraHackMission::GetHackName() const { return "Mission"; }

}  // namespace hacks
