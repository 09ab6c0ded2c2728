#include "hacks/limit/time_limit_for_money.h"

namespace hacks {

std::string VeyraHackTimeLimitForMoney::GetHackName() const { return "TimeLimitForMoney"; }

}  // namespace hacks
