/*
 * Returns this hack's fixed name, the same text as its profile holds.
 */
#include "hacks/blessed_cursed/blessed_or_cursed.h"

namespace hacks {

std::string VeyraHackBlessedOrCursed::GetHackName() const { return "BlessedOrCursed"; }

}  // namespace hacks
