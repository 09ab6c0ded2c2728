#include "hacks/trap/state_of_kiguni.h"

namespace hacks {

std::string VeyraHackStateOfKiguni::GetHackName() const { return "StateOfKiguni"; }

}  // namespace hacks
