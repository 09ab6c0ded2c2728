#include "hacks/special_attack/gom_is_god.h"

namespace hacks {

std::string VeyraHackGomIsGod::GetHackName() const { return "GomIsGod"; }

}  // namespace hacks
