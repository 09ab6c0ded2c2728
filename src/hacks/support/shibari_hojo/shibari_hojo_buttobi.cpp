/*
 * Returns the hack's name as a new string, matching kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_buttobi.h"

namespace hacks {

std::string VeyraHackShibariHojoButtobi::GetHackName() const { return "ShibariHojoButtobi"; }

}  // namespace hacks
