/*
 * Supplies this hack's name; its item rules are in yokeina_osewa_items.cpp.
 */
#include "hacks/state/yokeina_osewa.h"

namespace hacks {

std::string VeyraHackYokeinaOsewa::GetHackName() const { return "YokeinaOsewa"; }

}  // namespace hacks
