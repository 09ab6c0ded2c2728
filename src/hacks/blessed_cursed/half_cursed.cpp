/*
 * Returns this hack's fixed name, the same text as its profile holds.
 */
#include "hacks/blessed_cursed/half_cursed.h"

namespace hacks {

std::string VeyraHackHalfCursed::GetHackName() const { return "HalfCursed"; }

}  // namespace hacks
