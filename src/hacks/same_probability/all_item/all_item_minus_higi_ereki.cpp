/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki.h"

namespace hacks {

std::string VeyraHackAllItemMinusHigiEreki::GetHackName() const { return "AllItemMinusHigiEreki"; }

}  // namespace hacks
