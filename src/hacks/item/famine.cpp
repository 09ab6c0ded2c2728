#include "hacks/item/famine.h"

namespace hacks {

std::string VeyraHackFamine::GetHackName() const { return "Famine"; }

}  // namespace hacks
