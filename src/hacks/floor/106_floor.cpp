/*
 * Returns the fixed menu name, which kProfile.name holds as well.
 */
#include "hacks/floor/106_floor.h"

namespace hacks {

std::string VeyraHack106Floor::GetHackName() const { return "106Floor"; }

}  // namespace hacks
