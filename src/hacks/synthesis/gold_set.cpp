#include "hacks/synthesis/gold_set.h"

namespace hacks {

std::string VeyraHackGoldSet::GetHackName() const { return "GoldSet"; }

}  // namespace hacks
