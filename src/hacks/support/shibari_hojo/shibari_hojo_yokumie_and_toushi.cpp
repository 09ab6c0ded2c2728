/*
 * Returns the combined name, which is also the text of kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_yokumie_and_toushi.h"

namespace hacks {

std::string VeyraHackShibariHojoYokumieAndToushi::GetHackName() const { return "ShibariHojoYokumieAndToushi"; }

}  // namespace hacks
