/*
 * Supplies the hack's name, identical to the profile's name.
 */
#include "hacks/item/important_item_only.h"

namespace hacks {

std::string VeyraHackImportantItemOnly::GetHackName() const { return "ImportantItemOnly"; }

}  // namespace hacks
