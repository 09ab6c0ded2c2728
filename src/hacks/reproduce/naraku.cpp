/*
 * Gives the hack its name, the same text as kProfile.name.
 */
#include "hacks/reproduce/naraku.h"

namespace hacks {

std::string VeyraHackNaraku::GetHackName() const { return "Naraku"; }

}  // namespace hacks
