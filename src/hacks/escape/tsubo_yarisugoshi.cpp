#include "hacks/escape/tsubo_yarisugoshi.h"

namespace hacks {

std::string VeyraHackTsuboYarisugoshi::GetHackName() const { return "TsuboYarisugoshi"; }

}  // namespace hacks
