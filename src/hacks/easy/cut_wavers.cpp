/*
 * Returns the name, the same text as kProfile.name.
 */
#include "hacks/easy/cut_wavers.h"

namespace hacks {

std::string VeyraHackCutWavers::GetHackName() const { return "CutWavers"; }

}  // namespace hacks
