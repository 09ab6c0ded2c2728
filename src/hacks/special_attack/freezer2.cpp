/*
 * Gives the Freezer2 hack the name by which it reports itself.
 */
#include "hacks/special_attack/freezer2.h"

namespace hacks {

std::string VeyraHackFreezer2::GetHackName() const { return "Freezer2"; }

}  // namespace hacks
