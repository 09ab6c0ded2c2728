/*
 * Returns the hack's name, the same text as kProfile.name holds.
 */
#include "hacks/floor/no_room.h"

namespace hacks {

std::string VeyraHackNoRoom::GetHackName() const { return "NoRoom"; }

}  // namespace hacks
