/*
 * Returns the hack's name; kProfile.name repeats the same text.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_fudou.h"

namespace hacks {

std::string VeyraHackShibariHojoFudou::GetHackName() const { return "ShibariHojoFudou"; }

}  // namespace hacks
