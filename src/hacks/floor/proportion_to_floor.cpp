#include "hacks/floor/proportion_to_floor.h"

namespace hacks {

std::string VeyraHackProportionToFloor::GetHackName() const { return "ProportionToFloor"; }

}  // namespace hacks
