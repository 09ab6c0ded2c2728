/*
 * Returns the attack pot hack's name, the same text as in its profile.
 */
#include "hacks/battle/attack_item.h"

namespace hacks {

std::string VeyraHackAttackItem::GetHackName() const { return "AttackItem"; }

}  // namespace hacks
