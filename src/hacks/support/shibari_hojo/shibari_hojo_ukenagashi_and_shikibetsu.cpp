/*
 * Returns the combined name of the hack, letter for letter as in kProfile.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_ukenagashi_and_shikibetsu.h"

namespace hacks {

std::string VeyraHackShibariHojoUkenagashiAndShikibetsu::GetHackName() const { return "ShibariHojoUkenagashiAndShikibetsu"; }

}  // namespace hacks
