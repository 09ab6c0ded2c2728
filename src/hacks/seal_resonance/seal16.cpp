/*
 * Returns the literal hack name, spelled separately from kProfile.name.
 */
#include "hacks/seal_resonance/seal16.h"

namespace hacks {

std::string VeyraHackSeal16::GetHackName() const { return "Seal16"; }

}  // namespace hacks
