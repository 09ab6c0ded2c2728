#include "hacks/trap/lightning_trap.h"

namespace hacks {

std::string VeyraHackLightningTrap::GetHackName() const { return "LightningTrap"; }

}  // namespace hacks
