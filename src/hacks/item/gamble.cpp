#include "hacks/item/gamble.h"

namespace hacks {

std::string VeyraHackGamble::GetHackName() const { return "Gamble"; }

}  // namespace hacks
