#include "hacks/item/state_of_bomb.h"

namespace hacks {

std::string VeyraHackStateOfBomb::GetHackName() const { return "StateOfBomb"; }

}  // namespace hacks
