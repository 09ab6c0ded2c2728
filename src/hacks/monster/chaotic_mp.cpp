/*
 * Supplies the menu name, spelled the same as kProfile.name.
 */
#include "hacks/monster/chaotic_mp.h"

namespace hacks {

std::string VeyraHackChaoticMP::GetHackName() const { return "ChaoticMP+"; }

}  // namespace hacks
