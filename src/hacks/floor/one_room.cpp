/*
 * Returns the hack's name, the same text as kProfile.name holds.
 */
#include "hacks/floor/one_room.h"

namespace hacks {

std::string VeyraHackOneRoom::GetHackName() const { return "OneRoom"; }

}  // namespace hacks
