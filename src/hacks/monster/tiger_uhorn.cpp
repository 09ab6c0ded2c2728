#include "hacks/monster/tiger_uhorn.h"

namespace hacks {

std::string VeyraHackTigerUhorn::GetHackName() const { return "TigerUhorn"; }

}  // namespace hacks
