/*
 * Gives the hack the same name its profile carries, as a string.
 */
#include "hacks/item/aladdin_god_unforgivable.h"

namespace hacks {

std::string VeyraHackAladdinGodUnforgivable::GetHackName() const { return "ArajinGodUnforgivable"; }

}  // namespace hacks
