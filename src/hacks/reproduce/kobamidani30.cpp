/*
 * Returns its own name, in place of the base class's Kobamidani100.
 */
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {

std::string VeyraHackKobamidani30::GetHackName() const { return "Kobamidani30"; }

}  // namespace hacks
