#include "hacks/state/no_heal.h"

namespace hacks {

std::string VeyraHackNoHeal::GetHackName() const { return "NoHeal"; }

}  // namespace hacks
