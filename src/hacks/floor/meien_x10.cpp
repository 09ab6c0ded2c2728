#include "hacks/floor/meien_x10.h"

namespace hacks {

std::string VeyraHackMeienX10::GetHackName() const { return "MeienX10"; }

}  // namespace hacks
