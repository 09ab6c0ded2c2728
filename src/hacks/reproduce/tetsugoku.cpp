#include "hacks/reproduce/tetsugoku.h"

namespace hacks {

std::string VeyraHackTetsugoku::GetHackName() const { return "Tetsugoku"; }

}  // namespace hacks
