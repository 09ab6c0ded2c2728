/*
 * Supplies the ShareItem-Shield name string, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item_shield.h"

namespace hacks {

std::string VeyraHackShareItemShield::GetHackName() const { return "ShareItem-Shield"; }

}  // namespace hacks
