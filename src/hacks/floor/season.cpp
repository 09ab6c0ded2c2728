#include "hacks/floor/season.h"

namespace hacks {

std::string VeyraHackSeason::GetHackName() const { return "Season"; }

}  // namespace hacks
