#include "hacks/item/plus.h"

namespace hacks {

std::string VeyraHackPlus::GetHackName() const { return "Plus"; }

}  // namespace hacks
