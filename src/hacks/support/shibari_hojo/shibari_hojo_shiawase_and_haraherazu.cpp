/*
 * Returns the combined name of the hack, equal to the text in kProfile.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_shiawase_and_haraherazu.h"

namespace hacks {

std::string VeyraHackShibariHojoShiawaseAndHaraherazu::GetHackName() const { return "ShibariHojoShiawaseAndHaraherazu"; }

}  // namespace hacks
