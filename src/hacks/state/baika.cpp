#include "hacks/state/baika.h"

namespace hacks {

std::string VeyraHackBaika::GetHackName() const { return "Baika"; }

}  // namespace hacks
