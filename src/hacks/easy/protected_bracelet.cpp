/*
 * Returns the name, the same text as kProfile.name.
 */
#include "hacks/easy/protected_bracelet.h"

namespace hacks {

std::string VeyraHackProtectedBracelet::GetHackName() const { return "ProtectedBracelet"; }

}  // namespace hacks
