#include "hacks/item/no_guard.h"

namespace hacks {

std::string VeyraHackNoGuard::GetHackName() const { return "NoGuard"; }

}  // namespace hacks
