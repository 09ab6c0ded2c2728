#include "hacks/special_attack/fire2.h"

namespace hacks {

std::string VeyraHackFire2::GetHackName() const { return "Fire2"; }

}  // namespace hacks
