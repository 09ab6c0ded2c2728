/*
 * Returns the time attack's name, equal to the profile's .name.
 */
#include "hacks/limit/gachinko_time_attack.h"

namespace hacks {

std::string VeyraHackGachinkoTimeAttack::GetHackName() const { return "GachinkoTimeAttack"; }

}  // namespace hacks
