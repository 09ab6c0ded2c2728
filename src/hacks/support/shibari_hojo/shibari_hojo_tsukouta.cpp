/*
 * Returns the name "ShibariHojoTsukouta", matching the one in kProfile.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_tsukouta.h"

namespace hacks {

std::string VeyraHackShibariHojoTsukouta::GetHackName() const { return "ShibariHojoTsukouta"; }

}  // namespace hacks
