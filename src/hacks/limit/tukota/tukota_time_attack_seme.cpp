/*
 * Returns the hack's name, the same text as kProfile.name.
 */
#include "hacks/limit/tukota/tukota_time_attack_seme.h"

namespace hacks {

std::string VeyraHackTukotaTimeAttackSeme::GetHackName() const { return "TukotaTimeAttackSeme"; }

}  // namespace hacks
