/*
 * Returns the combined name of the hack, the same as in kProfile.name.
 */
#include "hacks/support/shibari_hojo/shibari_hojo_pakorepukin_and_toushi.h"

namespace hacks {

std::string VeyraHackShibariHojoPakorepukinAndToushi::GetHackName() const { return "ShibariHojoPakorepukinAndToushi"; }

}  // namespace hacks
