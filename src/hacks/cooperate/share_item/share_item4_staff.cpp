/*
 * Gives the name string ShareItem4-Staff, equal to kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item4_staff.h"

namespace hacks {

std::string VeyraHackShareItem4Staff::GetHackName() const { return "ShareItem4-Staff"; }

}  // namespace hacks
