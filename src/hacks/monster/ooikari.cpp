#include "hacks/monster/ooikari.h"

namespace hacks {

std::string VeyraHackOoikari::GetHackName() const { return "Ooikari"; }

}  // namespace hacks
