/*
 * Supplies the ShareItem4-Scroll name string, which kProfile.name repeats in the header.
 */
#include "hacks/cooperate/share_item/share_item4_scroll.h"

namespace hacks {

std::string VeyraHackShareItem4Scroll::GetHackName() const { return "ShareItem4-Scroll"; }

}  // namespace hacks
