#include "hacks/synthesis/special_synthesis_plus2.h"

namespace hacks {

std::string VeyraHackSpecialSynthesisPlus2::GetHackName() const { return "SpecialSynthesisPlus2"; }

}  // namespace hacks
