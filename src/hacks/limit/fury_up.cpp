/*
 * Returns the name; the time limit and anger rules are header constants.
 */
#include "hacks/limit/fury_up.h"

namespace hacks {

std::string VeyraHackFuryUp::GetHackName() const { return "FuryUp"; }

}  // namespace hacks
