/*
 * Supplies the hack's name as a fixed string, matching kProfile's name.
 */
#include "hacks/limit/over_kill.h"

namespace hacks {

std::string VeyraHackOverKill::GetHackName() const { return "OverKill"; }

}  // namespace hacks
