#include "hacks/item/grass_pot.h"

namespace hacks {

std::string VeyraHackGrassPot::GetHackName() const { return "GrassPot"; }

}  // namespace hacks
