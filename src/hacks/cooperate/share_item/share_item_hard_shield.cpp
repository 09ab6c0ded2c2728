/*
 * Returns ShareItemHard-Shield as the hack's name, matching kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item_hard_shield.h"

namespace hacks {

std::string VeyraHackShareItemHardShield::GetHackName() const { return "ShareItemHard-Shield"; }

}  // namespace hacks
