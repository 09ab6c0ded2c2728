#include "hacks/state/donsoku_life.h"

namespace hacks {

std::string VeyraHackDonsokuLife::GetHackName() const { return "DonsokuLife"; }

}  // namespace hacks
