/*
 * Returns the combined name, the same text as kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_takatobi_and_tozoku.h"

namespace hacks {

std::string VeyraHackShibariHojoTakatobiAndTozoku::GetHackName() const { return "ShibariHojoTakatobiAndTozoku"; }

}  // namespace hacks
