/*
 * Returns the hack's name, which kProfile.name spells the same way.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_text.h"

namespace hacks {

std::string VeyraHackShibariHojoText::GetHackName() const { return "ShibariHojoText"; }

}  // namespace hacks
