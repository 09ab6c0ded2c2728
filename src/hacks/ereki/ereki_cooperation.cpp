#include "hacks/ereki/ereki_cooperation.h"

namespace hacks {

std::string VeyraHackErekiCooperation::GetHackName() const { return "ErekiCooperation"; }

}  // namespace hacks
