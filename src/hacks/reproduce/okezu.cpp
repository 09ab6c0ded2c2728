#include "hacks/reproduce/okezu.h"

namespace hacks {

std::string VeyraHackOkezu::GetHackName() const { return "Okezu"; }

}  // namespace hacks
