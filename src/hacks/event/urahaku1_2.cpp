/*
 * Gives the hack's display name, the same text that kProfile.name holds.
 */
#include "hacks/event/urahaku1_2.h"

namespace hacks {

std::string VeyraHackUrahaku1_2::GetHackName() const { return "Urahaku1/2"; }

}  // namespace hacks
