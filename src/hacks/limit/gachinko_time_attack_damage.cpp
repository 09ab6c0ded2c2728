/*
 * Returns the name, with the "+Damage" suffix that the profile also has.
 */
#include "hacks/limit/gachinko_time_attack_damage.h"

namespace hacks {

std::string VeyraHackGachinkoTimeAttackDamage::GetHackName() const { return "GachinkoTimeAttack+Damage"; }

}  // namespace hacks
