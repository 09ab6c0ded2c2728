#include "hacks/floor/bubble_burst.h"

namespace hacks {

std::string VeyraHackBubbleBurst::GetHackName() const { return "BubbleBurst"; }

std::string VeyraHackBubbleBurstPrototype::GetHackName() const { return "BubbleBurstPrototype"; }

}  // namespace hacks
