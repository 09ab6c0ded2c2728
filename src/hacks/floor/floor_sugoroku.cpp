/*
 * Answers the hack's name, spelled the same as in its profile.
 */
#include "hacks/floor/floor_sugoroku.h"

namespace hacks {

std::string VeyraHackFloorSugoroku::GetHackName() const { return "FloorSugoroku"; }

}  // namespace hacks
