#include "hacks/trap/suiminwana_shine.h"

namespace hacks {

std::string VeyraHackSuiminwanaShine::GetHackName() const { return "SuiminwanaShine"; }

std::string VeyraHackTrapCrasher::GetHackName() const { return "TrapCrasher"; }

}  // namespace hacks
