/*
 * Returns the hack's name as a fixed string on each call.
 */
#include "hacks/reproduce/oomedama_fc.h"

namespace hacks {

std::string VeyraHackOomedamaFC::GetHackName() const { return "OomedamaFC"; }

}  // namespace hacks
