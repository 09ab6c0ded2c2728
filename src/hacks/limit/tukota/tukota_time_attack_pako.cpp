/*
 * Returns the hack's name, the same text as kProfile.name.
 */
#include "hacks/limit/tukota/tukota_time_attack_pako.h"

namespace hacks {

std::string VeyraHackTukotaTimeAttackPako::GetHackName() const { return "TukotaTimeAttackPako"; }

}  // namespace hacks
