#include "hacks/item/be_happy.h"

namespace hacks {

std::string VeyraHackBeHappy::GetHackName() const { return "BeHappy!!"; }

}  // namespace hacks
