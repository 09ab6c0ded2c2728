/*
 * Returns the literal name, held apart from the equal kProfile.name.
 */
#include "hacks/seal_resonance/seal_minus_one.h"

namespace hacks {

std::string VeyraHackSealMinusOne::GetHackName() const { return "SealMinusOne"; }

}  // namespace hacks
