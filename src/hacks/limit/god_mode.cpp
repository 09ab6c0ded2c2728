#include "hacks/limit/god_mode.h"

namespace hacks {

std::string VeyraHackGodMode::GetHackName() const { return "GodMode"; }

}  // namespace hacks
