/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/same_probability/no_perikan_no_ryo_item.h"

namespace hacks {

std::string VeyraHackNoPerikanNoRyoItem::GetHackName() const { return "NoPerikanNoRyoItem"; }

}  // namespace hacks
