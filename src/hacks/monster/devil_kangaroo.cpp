#include "hacks/monster/devil_kangaroo.h"

namespace hacks {

std::string VeyraHackDevilKangaroo::GetHackName() const { return "DevilKangaroo"; }

}  // namespace hacks
