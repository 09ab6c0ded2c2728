#include "hacks/item/change_loop.h"

namespace hacks {

std::string VeyraHackChangeLoop::GetHackName() const { return "ChangeLoop"; }

}  // namespace hacks
