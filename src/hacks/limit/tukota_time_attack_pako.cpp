/*
 * Returns the hack's fixed name as a new string.
 */
#include "hacks/limit/tukota_time_attack_pako.h"

namespace hacks {

std::string VeyraHackTukotaTimeAttackPako::GetHackName() const { return "TukotaTimeAttackPako"; }

}  // namespace hacks
