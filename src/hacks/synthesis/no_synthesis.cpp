#include "hacks/synthesis/no_synthesis.h"

namespace hacks {

std::string VeyraHackNoSynthesis::GetHackName() const { return "NoSynthesis"; }

}  // namespace hacks
