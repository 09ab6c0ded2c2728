/*
 * Returns the fixed string by which this hack reports its name.
 */
#include "hacks/skill/veyra_loid.h"

namespace hacks {

std::string VeyraHackVeyraLoid::GetHackName() const { return "VeyraLoid"; }

}  // namespace hacks
