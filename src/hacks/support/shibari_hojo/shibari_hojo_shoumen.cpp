/*
 * Returns the name only; AddHaveItem is defined in the class.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_shoumen.h"

namespace hacks {

std::string VeyraHackShibariHojoShoumen::GetHackName() const { return "ShibariHojoShoumen"; }

}  // namespace hacks
