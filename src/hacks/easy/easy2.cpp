/*
 * Returns the name, the same text as kProfile.name.
 */
#include "hacks/easy/easy2.h"

namespace hacks {

std::string VeyraHackEasy2::GetHackName() const { return "Easy2"; }

}  // namespace hacks
