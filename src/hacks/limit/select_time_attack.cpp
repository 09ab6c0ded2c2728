#include "hacks/limit/select_time_attack.h"

namespace hacks {

std::string VeyraHackSelectTimeAttack::GetHackName() const { return "SelectTimeAttack"; }

}  // namespace hacks
