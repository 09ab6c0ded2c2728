/*
 * Returns ShareItem3-Shield as the hack's name, matching the profile in the header.
 */
#include "hacks/cooperate/share_item/share_item3_shield.h"

namespace hacks {

std::string VeyraHackShareItem3Shield::GetHackName() const { return "ShareItem3-Shield"; }

}  // namespace hacks
