/*
 * Returns ShareItem-Short-Shield as the hack's name, matching kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item_short_shield.h"

namespace hacks {

std::string VeyraHackShareItemShortShield::GetHackName() const { return "ShareItem-Short-Shield"; }

}  // namespace hacks
