#include "hacks/reproduce/mumyo.h"

namespace hacks {

std::string VeyraHackMumyo::GetHackName() const { return "Mumyo"; }

}  // namespace hacks
