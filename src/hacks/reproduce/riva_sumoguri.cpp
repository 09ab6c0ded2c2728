#include "hacks/reproduce/riva_sumoguri.h"

namespace hacks {

std::string VeyraHackRivaSumoguri::GetHackName() const { return "RivaSumoguri"; }

}  // namespace hacks
