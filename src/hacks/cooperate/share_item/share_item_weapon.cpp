/*
 * Returns ShareItem-Weapon as the hack's name, matching kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item_weapon.h"

namespace hacks {

std::string VeyraHackShareItemWeapon::GetHackName() const { return "ShareItem-Weapon"; }

}  // namespace hacks
