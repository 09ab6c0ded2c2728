/*
 * Returns the name "ShibariHojoSatoriTate", spelled as in kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_satori_tate.h"

namespace hacks {

std::string VeyraHackShibariHojoSatoriTate::GetHackName() const { return "ShibariHojoSatoriTate"; }

}  // namespace hacks
