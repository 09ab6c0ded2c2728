/*
 * Supplies the ShareItem4-Weapon name string, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item4_weapon.h"

namespace hacks {

std::string VeyraHackShareItem4Weapon::GetHackName() const { return "ShareItem4-Weapon"; }

}  // namespace hacks
