#include "hacks/item/shelf_life.h"

namespace hacks {

std::string VeyraHackShelfLife::GetHackName() const { return "ShelfLife"; }

}  // namespace hacks
