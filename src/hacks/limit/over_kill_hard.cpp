#include "hacks/limit/over_kill_hard.h"

namespace hacks {

std::string VeyraHackOverKillHard::GetHackName() const { return "OverKillHard"; }

}  // namespace hacks
