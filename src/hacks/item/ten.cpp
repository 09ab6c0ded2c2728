#include "hacks/item/ten.h"

namespace hacks {

std::string VeyraHackTen::GetHackName() const { return "10"; }

}  // namespace hacks
