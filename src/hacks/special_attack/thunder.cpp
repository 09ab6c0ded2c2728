#include "hacks/special_attack/thunder.h"

namespace hacks {

std::string VeyraHackThunder::GetHackName() const { return "Thunder"; }

}  // namespace hacks
