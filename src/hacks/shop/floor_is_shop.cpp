#include "hacks/shop/floor_is_shop.h"

namespace hacks {

std::string VeyraHackFloorIsShop::GetHackName() const { return "FloorIsShop"; }

}  // namespace hacks
