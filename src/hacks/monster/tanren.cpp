#include "hacks/monster/tanren.h"

namespace hacks {

std::string VeyraHackTanren::GetHackName() const { return "Tanren"; }

}  // namespace hacks
