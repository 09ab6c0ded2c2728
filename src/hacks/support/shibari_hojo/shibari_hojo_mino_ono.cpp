/*
 * Returns the hack's name, with the underscore that kProfile.name has.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_mino_ono.h"

namespace hacks {

std::string VeyraHackShibariHojoMino_ono::GetHackName() const { return "ShibariHojoMino_ono"; }

}  // namespace hacks
