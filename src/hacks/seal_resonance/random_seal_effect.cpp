/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/seal_resonance/random_seal_effect.h"

namespace hacks {

std::string VeyraHackRandomSealEffect::GetHackName() const { return "RandomSealEffect"; }

}  // namespace hacks
