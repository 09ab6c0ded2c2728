/*
 * Returns the shield side's display name, which carries the 2020 mark.
 */
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"

namespace hacks {

std::string VeyraHackShareWeaponShield2020Shield::GetHackName() const { return "ShareWeaponShield2020-Shield"; }

}  // namespace hacks
