/*
 * Returns the shield side's name, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_state_shield.h"

namespace hacks {

std::string VeyraHackShareStateShield::GetHackName() const { return "ShareState-Shield"; }

}  // namespace hacks
