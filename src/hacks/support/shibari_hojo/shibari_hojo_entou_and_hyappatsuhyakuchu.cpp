/*
 * Returns the long combined name, letter for letter that of kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_entou_and_hyappatsuhyakuchu.h"

namespace hacks {

std::string VeyraHackShibariHojoEntouAndHyappatsuhyakuchu::GetHackName() const { return "ShibariHojoEntouAndHyappatsuhyakuchu"; }

}  // namespace hacks
