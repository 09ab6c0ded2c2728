/*
 * Returns the hack's name, with the shop variant in brackets.
 */
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hs.h"

namespace hacks {

std::string VeyraHackAllItemMinusHigiEreki_hs::GetHackName() const { return "AllItemMinusHigiEreki (HigiShop)"; }

}  // namespace hacks
