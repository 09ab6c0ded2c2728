#include "hacks/synthesis/perikan_free.h"

namespace hacks {

std::string VeyraHackPerikanFree::GetHackName() const { return "PerikanFree"; }

}  // namespace hacks
