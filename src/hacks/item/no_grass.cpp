/*
 * Gives the menu hack its name, the same text as kProfile.
 */
#include "hacks/item/no_grass.h"

namespace hacks {

std::string VeyraHackNoGrass::GetHackName() const { return "NoGrass"; }

}  // namespace hacks
