/*
 * Returns the fixed name string by which this hack is known.
 */
#include "hacks/same_probability/all_item/all_item_minus_ereki.h"

namespace hacks {

std::string VeyraHackAllItemMinusEreki::GetHackName() const { return "AllItemMinusEreki"; }

}  // namespace hacks
