#include "hacks/special_attack/fire.h"

namespace hacks {

std::string VeyraHackFire::GetHackName() const { return "Fire"; }

}  // namespace hacks
