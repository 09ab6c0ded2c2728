#include "hacks/floor/meien1_10.h"

namespace hacks {

std::string VeyraHackMeien1_10::GetHackName() const { return "Meien1/10"; }

}  // namespace hacks
