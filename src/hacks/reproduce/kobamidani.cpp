/*
 * Returns the hack's name, the same text as kProfile.name.
 */
#include "hacks/reproduce/kobamidani.h"

namespace hacks {

std::string VeyraHackKobamidani::GetHackName() const { return "Kobamidani100"; }

}  // namespace hacks
