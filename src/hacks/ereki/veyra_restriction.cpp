#include "hacks/ereki/veyra_restriction.h"

namespace hacks {

std::string VeyraHackVeyraRestriction::GetHackName() const { return "VeyraRestriction"; }

}  // namespace hacks
