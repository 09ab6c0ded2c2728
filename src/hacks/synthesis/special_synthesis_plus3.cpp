#include "hacks/synthesis/special_synthesis_plus3.h"

namespace hacks {

std::string VeyraHackSpecialSynthesisPlus3::GetHackName() const { return "SpecialSynthesisPlus3"; }

}  // namespace hacks
