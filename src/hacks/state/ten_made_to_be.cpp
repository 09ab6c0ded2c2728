#include "hacks/state/ten_made_to_be.h"

namespace hacks {

std::string VeyraHackTenMadeToBe::GetHackName() const { return "TenMadeToBe"; }

}  // namespace hacks
