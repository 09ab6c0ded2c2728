#include "hacks/state/max_hp_floor.h"

namespace hacks {

std::string VeyraHackMaxHPFloor::GetHackName() const { return "MaxHPFloor"; }

}  // namespace hacks
