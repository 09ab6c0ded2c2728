#include "hacks/monster/hatred.h"

namespace hacks {

std::string VeyraHackHatred::GetHackName() const { return "Hatred"; }

}  // namespace hacks
