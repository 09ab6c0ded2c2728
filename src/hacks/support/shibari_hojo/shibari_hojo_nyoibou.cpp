/*
 * Returns the name only; the item grant sits in the class.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_nyoibou.h"

namespace hacks {

std::string VeyraHackShibariHojoNyoibou::GetHackName() const { return "ShibariHojoNyoibou"; }

}  // namespace hacks
