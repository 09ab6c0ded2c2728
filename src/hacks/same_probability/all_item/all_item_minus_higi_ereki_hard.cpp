/*
 * Returns the fixed name string by which this hack is known.
 */
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard.h"

namespace hacks {

std::string VeyraHackAllItemMinusHigiErekiHard::GetHackName() const { return "AllItemMinusHigiErekiHard"; }

}  // namespace hacks
