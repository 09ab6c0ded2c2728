/*
 * Returns the name "ShibariHojoKiduchi", the same text as kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_kiduchi.h"

namespace hacks {

std::string VeyraHackShibariHojoKiduchi::GetHackName() const { return "ShibariHojoKiduchi"; }

}  // namespace hacks
