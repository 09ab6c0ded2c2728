#include "hacks/ereki/instant_ereki.h"

namespace hacks {

std::string VeyraHackInstantEreki::GetHackName() const { return "InstantEreki"; }

}  // namespace hacks
