#include "hacks/monster/fish.h"

namespace hacks {

std::string VeyraHackFish::GetHackName() const { return "Fish"; }

}  // namespace hacks
