#include "hacks/monster/special_floor.h"

namespace hacks {

std::string VeyraHackSpecialFloor::GetHackName() const { return "SpecialFloor"; }

}  // namespace hacks
