#include "hacks/item/taoshite_ubae.h"

namespace hacks {

std::string VeyraHackTaoshiteUbae::GetHackName() const { return "TaoshiteUbae"; }

}  // namespace hacks
