/*
 * Returns the hack's name, with the shop variant in brackets.
 */
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard_hs.h"

namespace hacks {

std::string VeyraHackAllItemMinusHigiErekiHard_hs::GetHackName() const { return "AllItemMinusHigiErekiHard (HigiShop)"; }

}  // namespace hacks
