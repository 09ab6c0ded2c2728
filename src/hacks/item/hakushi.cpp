/*
 * Supplies the hack's name, the same string as in its profile.
 */
#include "hacks/item/hakushi.h"

namespace hacks {

std::string VeyraHackHakushi::GetHackName() const { return "Hakushi"; }

}  // namespace hacks
