/*
 * Supplies the hack's name, matching the one in its profile.
 */
#include "hacks/item/ii_item_denai.h"

namespace hacks {

std::string VeyraHackIiItemDenai::GetHackName() const { return "IiItemDenai"; }

}  // namespace hacks
