/*
 * Returns the hack's name, the same text as kProfile.name holds.
 */
#include "hacks/support/item_config.h"

namespace hacks {

std::string VeyraHackItemConfig::GetHackName() const { return "ItemConfig"; }

}  // namespace hacks
