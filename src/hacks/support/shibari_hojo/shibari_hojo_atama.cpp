/*
 * Returns the hack's name, spelled as in kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_atama.h"

namespace hacks {

std::string VeyraHackShibariHojoAtama::GetHackName() const { return "ShibariHojoAtama"; }

}  // namespace hacks
