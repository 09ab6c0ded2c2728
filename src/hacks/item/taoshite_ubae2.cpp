/*
 * Supplies the one name string that TaoshiteUbae2 reports for itself.
 */
#include "hacks/item/taoshite_ubae2.h"

namespace hacks {

std::string VeyraHackTaoshiteUbae2::GetHackName() const { return "TaoshiteUbae2"; }

}  // namespace hacks
