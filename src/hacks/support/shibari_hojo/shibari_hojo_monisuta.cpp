/*
 * Returns the hack's name, in step with kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_monisuta.h"

namespace hacks {

std::string VeyraHackShibariHojoMonisuta::GetHackName() const { return "ShibariHojoMonisuta"; }

}  // namespace hacks
