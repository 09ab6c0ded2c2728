/*
 * Gives the name string ShareItem3-Weapon, equal to kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item3_weapon.h"

namespace hacks {

std::string VeyraHackShareItem3Weapon::GetHackName() const { return "ShareItem3-Weapon"; }

}  // namespace hacks
