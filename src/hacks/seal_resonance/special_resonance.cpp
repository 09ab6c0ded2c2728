/*
 * Returns a literal name; kProfile.name holds the same text separately.
 */
#include "hacks/seal_resonance/special_resonance.h"

namespace hacks {

std::string VeyraHackSpecialResonance::GetHackName() const { return "SpecialResonance"; }

}  // namespace hacks
