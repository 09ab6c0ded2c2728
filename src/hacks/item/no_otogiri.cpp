/*
 * Gives the menu hack its name, the same text as kProfile.
 */
#include "hacks/item/no_otogiri.h"

namespace hacks {

std::string VeyraHackNoOtogiri::GetHackName() const { return "NoOtogiri"; }

}  // namespace hacks
