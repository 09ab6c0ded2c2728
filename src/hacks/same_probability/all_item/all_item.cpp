/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/same_probability/all_item/all_item.h"

namespace hacks {

std::string VeyraHackAllItem::GetHackName() const { return "AllItem"; }

}  // namespace hacks
