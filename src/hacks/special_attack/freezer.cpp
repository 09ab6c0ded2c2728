/*
 * Gives the Freezer hack the name by which it reports itself.
 */
#include "hacks/special_attack/freezer.h"

namespace hacks {

std::string VeyraHackFreezer::GetHackName() const { return "Freezer"; }

}  // namespace hacks
