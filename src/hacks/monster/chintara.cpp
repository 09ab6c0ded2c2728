#include "hacks/monster/chintara.h"

namespace hacks {

std::string VeyraHackChintara::GetHackName() const { return "Chintara"; }

}  // namespace hacks
