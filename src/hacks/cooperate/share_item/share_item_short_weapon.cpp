/*
 * Gives the name string ShareItem-Short-Weapon, equal to kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item_short_weapon.h"

namespace hacks {

std::string VeyraHackShareItemShortWeapon::GetHackName() const { return "ShareItem-Short-Weapon"; }

}  // namespace hacks
