/*
 * Answers the hack's name, which matches the one in kProfile.
 */
#include "hacks/floor/half_floor.h"

namespace hacks {

std::string VeyraHackHalfFloor::GetHackName() const { return "HalfFloor"; }

}  // namespace hacks
