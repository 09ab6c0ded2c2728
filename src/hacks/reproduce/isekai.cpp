/*
 * Returns the fixed name "Isekai", the same text as kProfile.name.
 */
#include "hacks/reproduce/isekai.h"

namespace hacks {

std::string VeyraHackIsekai::GetHackName() const { return "Isekai"; }

}  // namespace hacks
