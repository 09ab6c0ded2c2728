/*
 * Returns the hard variant's name; grass_only.cpp defines its other methods.
 */
#include "hacks/state/grass_only_hard.h"

namespace hacks {

std::string VeyraHackGrassOnlyHard::GetHackName() const { return "GrassOnlyHard"; }

}  // namespace hacks
