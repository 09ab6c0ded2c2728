#include "hacks/synthesis/chaos_synthesis.h"

namespace hacks {

std::string VeyraHackChaosSynthesis::GetHackName() const { return "ChaosSynthesis"; }

}  // namespace hacks
