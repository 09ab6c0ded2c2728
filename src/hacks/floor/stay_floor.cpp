#include "hacks/floor/stay_floor.h"

namespace hacks {

std::string VeyraHackStayFloor::GetHackName() const { return "StayFloor"; }

}  // namespace hacks
