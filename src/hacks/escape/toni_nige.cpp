#include "hacks/escape/toni_nige.h"

namespace hacks {

std::string VeyraHackToniNige::GetHackName() const { return "ToniNige"; }

}  // namespace hacks
