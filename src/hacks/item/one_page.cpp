/*
 * Gives the menu hack its name, the same text as kProfile.
 */
#include "hacks/item/one_page.h"

namespace hacks {

std::string VeyraHackOnePage::GetHackName() const { return "OnePage"; }

}  // namespace hacks
