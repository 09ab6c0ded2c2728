/*
 * Returns the hack's fixed name; its hooks are inline in the header.
 */
#include "hacks/limit/perfect_god_mode.h"

namespace hacks {

std::string VeyraHackPerfectGodMode::GetHackName() const { return "PerfectGodMode"; }

}  // namespace hacks
