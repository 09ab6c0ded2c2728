#include "hacks/mimicry/ndoba.h"

namespace hacks {

std::string VeyraHackNdoba::GetHackName() const { return "Ndoba"; }

}  // namespace hacks
