/*
 * Returns the name "ShibariHojoGurakan", which kProfile.name holds as well.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_gurakan.h"

namespace hacks {

std::string VeyraHackShibariHojoGurakan::GetHackName() const { return "ShibariHojoGurakan"; }

}  // namespace hacks
