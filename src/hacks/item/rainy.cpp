#include "hacks/item/rainy.h"

namespace hacks {

std::string VeyraHackRainy::GetHackName() const { return "Rainy"; }

}  // namespace hacks
