#include "hacks/synthesis/special_synthesis_plus.h"

namespace hacks {

std::string VeyraHackSpecialSynthesisPlus::GetHackName() const { return "SpecialSynthesisPlus"; }

}  // namespace hacks
