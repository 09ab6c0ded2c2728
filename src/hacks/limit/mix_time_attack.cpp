#include "hacks/limit/mix_time_attack.h"

namespace hacks {

std::string VeyraHackMixTimeAttack::GetHackName() const { return "MixTimeAttack"; }

}  // namespace hacks
