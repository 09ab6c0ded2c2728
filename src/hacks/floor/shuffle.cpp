#include "hacks/floor/shuffle.h"

namespace hacks {

std::string VeyraHackShuffle::GetHackName() const { return "Shuffle"; }

}  // namespace hacks
