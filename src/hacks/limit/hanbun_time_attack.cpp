/*
 * Supplies the hack's name as a fixed string, matching kProfile's name.
 */
#include "hacks/limit/hanbun_time_attack.h"

namespace hacks {

std::string VeyraHackHanbunTimeAttack::GetHackName() const { return "HanbunTimeAttack"; }

}  // namespace hacks
