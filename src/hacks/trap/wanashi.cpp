#include "hacks/trap/wanashi.h"

namespace hacks {

std::string VeyraHackWanashi::GetHackName() const { return "Wanashi"; }

}  // namespace hacks
