/*
 * Returns the name only; the class itself overrides AddHaveItem.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_yari.h"

namespace hacks {

std::string VeyraHackShibariHojoYari::GetHackName() const { return "ShibariHojoYari"; }

}  // namespace hacks
