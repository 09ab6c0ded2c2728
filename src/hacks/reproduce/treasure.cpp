#include "hacks/reproduce/treasure.h"

namespace hacks {

std::string VeyraHackTreasure::GetHackName() const { return "Treasure"; }

}  // namespace hacks
