#include "hacks/shop/barter.h"

namespace hacks {

std::string VeyraHackBarter::GetHackName() const { return "Barter"; }

}  // namespace hacks
