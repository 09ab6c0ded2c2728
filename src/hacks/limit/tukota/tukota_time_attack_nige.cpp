/*
 * Returns the hack's name, the same text as kProfile.name.
 */
#include "hacks/limit/tukota/tukota_time_attack_nige.h"

namespace hacks {

std::string VeyraHackTukotaTimeAttackNige::GetHackName() const { return "TukotaTimeAttackNige"; }

}  // namespace hacks
