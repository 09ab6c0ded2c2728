/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard2.h"

namespace hacks {

std::string VeyraHackAllItemMinusHigiErekiHard2::GetHackName() const { return "AllItemMinusHigiErekiHard2"; }

}  // namespace hacks
