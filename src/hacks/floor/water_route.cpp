#include "hacks/floor/water_route.h"

namespace hacks {

std::string VeyraHackWaterRoute::GetHackName() const { return "WaterRoute"; }

}  // namespace hacks
