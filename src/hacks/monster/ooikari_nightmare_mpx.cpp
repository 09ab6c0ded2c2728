#include "hacks/monster/ooikari_nightmare_mpx.h"

namespace hacks {

std::string VeyraHackOoikariNightmareMPX::GetHackName() const { return "OoikariNightmareMPX"; }

std::string VeyraHackOoikariNightmareMPXEasy::GetHackName() const { return "OoikariNightmareMPXEasy"; }

}  // namespace hacks
