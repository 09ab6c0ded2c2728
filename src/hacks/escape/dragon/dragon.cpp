#include "hacks/escape/dragon/dragon.h"

namespace hacks {

std::string VeyraHackDragon::GetHackName() const { return "Dragon"; }

}  // namespace hacks
