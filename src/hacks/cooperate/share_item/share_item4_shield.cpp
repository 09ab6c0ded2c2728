/*
 * Returns ShareItem4-Shield as the hack's name, the text kProfile.name holds.
 */
#include "hacks/cooperate/share_item/share_item4_shield.h"

namespace hacks {

std::string VeyraHackShareItem4Shield::GetHackName() const { return "ShareItem4-Shield"; }

}  // namespace hacks
