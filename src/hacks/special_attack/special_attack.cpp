#include "hacks/special_attack/special_attack.h"

namespace hacks {

std::string VeyraHackSpecialAttack::GetHackName() const { return "SpecialAttack"; }

}  // namespace hacks
