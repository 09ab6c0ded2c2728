#include "hacks/state/grass_only.h"

namespace hacks {

std::string VeyraHackGrassOnly::GetHackName() const { return "GrassOnly"; }

}  // namespace hacks
