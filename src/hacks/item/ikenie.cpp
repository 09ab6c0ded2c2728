#include "hacks/item/ikenie.h"

namespace hacks {

std::string VeyraHackIkenie::GetHackName() const { return "Ikenie"; }

}  // namespace hacks
