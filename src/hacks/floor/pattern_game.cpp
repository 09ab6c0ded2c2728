#include "hacks/floor/pattern_game.h"

namespace hacks {

std::string VeyraHackPatternGame::GetHackName() const { return "PatternGame"; }

}  // namespace hacks
