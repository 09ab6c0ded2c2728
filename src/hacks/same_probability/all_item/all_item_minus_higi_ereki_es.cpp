/*
 * Returns the hack's name, with the shop variant in brackets.
 */
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_es.h"

namespace hacks {

std::string VeyraHackAllItemMinusHigiEreki_es::GetHackName() const { return "AllItemMinusHigiEreki (ErekiShop)"; }

}  // namespace hacks
