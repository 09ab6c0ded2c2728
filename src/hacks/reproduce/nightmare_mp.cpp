/*
 * Supplies the hack's name, a constant independent of any state.
 */
#include "hacks/reproduce/nightmare_mp.h"

namespace hacks {

std::string VeyraHackNightmareMP::GetHackName() const { return "NightmareMP"; }

}  // namespace hacks
