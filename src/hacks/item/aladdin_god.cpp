#include "hacks/item/aladdin_god.h"

namespace hacks {

std::string VeyraHackAladdinGod::GetHackName() const { return "ArajinGod"; }

}  // namespace hacks
