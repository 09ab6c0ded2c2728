/*
 * Returns the same text as VeyraHackAllItemMinusHigiEreki_es, so the name alone does not identify
 * the class.
 */
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard2_es.h"

namespace hacks {

std::string VeyraHackAllItemMinusHigiErekiHard2_es::GetHackName() const { return "AllItemMinusHigiEreki (ErekiShop)"; }

}  // namespace hacks
