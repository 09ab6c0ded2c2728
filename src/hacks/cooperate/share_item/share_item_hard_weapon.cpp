/*
 * Gives the name string ShareItemHard-Weapon, equal to kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item_hard_weapon.h"

namespace hacks {

std::string VeyraHackShareItemHardWeapon::GetHackName() const { return "ShareItemHard-Weapon"; }

}  // namespace hacks
