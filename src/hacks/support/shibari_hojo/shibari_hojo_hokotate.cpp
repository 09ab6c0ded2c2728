/*
 * Returns the hack's name, equal to the one in kProfile.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_hokotate.h"

namespace hacks {

std::string VeyraHackShibariHojoHokotate::GetHackName() const { return "ShibariHojoHokotate"; }

}  // namespace hacks
