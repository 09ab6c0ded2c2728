/*
 * Supplies the ShareItemVersus name string, the same text as kProfile.name.
 */
#include "hacks/cooperate/share_item/share_item_versus.h"

namespace hacks {

std::string VeyraHackShareItemVersus::GetHackName() const { return "ShareItemVersus"; }

}  // namespace hacks
