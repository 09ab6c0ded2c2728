#include "hacks/limit/time_limit.h"

namespace hacks {

std::string VeyraHackTimeLimit::GetHackName() const { return "TimeLimit"; }

}  // namespace hacks
