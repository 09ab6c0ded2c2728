/*
 * Returns the hack's name, with the shop variant in brackets.
 */
#include "hacks/same_probability/all_item/all_item_minus_ereki_s.h"

namespace hacks {

std::string VeyraHackAllItemMinusEreki_s::GetHackName() const { return "AllItemMinusEreki (ErekiShop)"; }

}  // namespace hacks
