#include "hacks/floor/shinsou_loop.h"

namespace hacks {

std::string VeyraHackShinsouLoop::GetHackName() const { return "ShinsouLoop"; }

}  // namespace hacks
