/*
 * Supplies the name under which this variant of Washlet reports itself.
 */
#include "hacks/special_attack/washlet_simple.h"

namespace hacks {

std::string VeyraHackWashletSimple::GetHackName() const { return "WashletSimple"; }

}  // namespace hacks
