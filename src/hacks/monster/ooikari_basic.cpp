#include "hacks/monster/ooikari_basic.h"

namespace hacks {

std::string VeyraHackOoikariBasic::GetHackName() const { return "OoikariBasic"; }

}  // namespace hacks
