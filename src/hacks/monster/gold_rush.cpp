#include "hacks/monster/gold_rush.h"

namespace hacks {

std::string VeyraHackGoldRush::GetHackName() const { return "GoldRush"; }

}  // namespace hacks
