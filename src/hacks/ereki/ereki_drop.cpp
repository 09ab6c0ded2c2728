#include "hacks/ereki/ereki_drop.h"

namespace hacks {

std::string VeyraHackErekiDrop::GetHackName() const { return "ErekiDrop"; }

}  // namespace hacks
