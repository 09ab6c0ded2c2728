#include "hacks/state/fudou.h"

namespace hacks {

std::string VeyraHackFudou::GetHackName() const { return "Fudou"; }

}  // namespace hacks
