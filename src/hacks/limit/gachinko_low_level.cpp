/*
 * Returns the hack's name as a string, matching its profile.
 */
#include "hacks/limit/gachinko_low_level.h"

namespace hacks {

std::string VeyraHackGachinkoLowLevel::GetHackName() const { return "GachinkoLowLevel"; }

}  // namespace hacks
