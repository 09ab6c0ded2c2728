#include "hacks/escape/level_down.h"

namespace hacks {

std::string VeyraHackLevelDown::GetHackName() const { return "LevelDown"; }

}  // namespace hacks
