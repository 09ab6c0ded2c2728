#include "hacks/monster/chest.h"

namespace hacks {

std::string VeyraHackChest::GetHackName() const { return "Chest"; }

}  // namespace hacks
