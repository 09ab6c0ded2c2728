/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/seal_resonance/no_seal.h"

namespace hacks {

std::string VeyraHackNoSeal::GetHackName() const { return "NoSeal"; }

}  // namespace hacks
