#include "hacks/synthesis/variety_mix.h"

namespace hacks {

std::string VeyraHackVarietyMix::GetHackName() const { return "VarietyMix"; }

}  // namespace hacks
