#include "hacks/special_attack/washlet.h"

namespace hacks {

std::string VeyraHackWashlet::GetHackName() const { return "Washlet"; }

}  // namespace hacks
