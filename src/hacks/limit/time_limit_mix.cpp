#include "hacks/limit/time_limit_mix.h"

namespace hacks {

std::string VeyraHackTimeLimitMix::GetHackName() const { return "TimeLimitMix"; }

}  // namespace hacks
