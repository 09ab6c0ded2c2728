/*
 * Supplies the ShareItem3-Grass name string, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item3_grass.h"

namespace hacks {

std::string VeyraHackShareItem3Grass::GetHackName() const { return "ShareItem3-Grass"; }

}  // namespace hacks
