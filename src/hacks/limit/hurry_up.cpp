#include "hacks/limit/hurry_up.h"

namespace hacks {

std::string VeyraHackHurryUp::GetHackName() const { return "HurryUp"; }

}  // namespace hacks
