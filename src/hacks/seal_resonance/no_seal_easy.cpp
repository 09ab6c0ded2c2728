/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/seal_resonance/no_seal_easy.h"

namespace hacks {

std::string VeyraHackNoSealEasy::GetHackName() const { return "NoSealEasy"; }

}  // namespace hacks
