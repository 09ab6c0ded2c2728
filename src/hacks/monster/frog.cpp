#include "hacks/monster/frog.h"

namespace hacks {

std::string VeyraHackFrog::GetHackName() const { return "Frog"; }

}  // namespace hacks
