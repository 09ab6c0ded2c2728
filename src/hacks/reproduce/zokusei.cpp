#include "hacks/reproduce/zokusei.h"

namespace hacks {

std::string VeyraHackZokusei::GetHackName() const { return "Zokusei"; }

}  // namespace hacks
