#include "hacks/reproduce/nigeki.h"

namespace hacks {

std::string VeyraHackNigeki::GetHackName() const { return "Nigeki"; }

}  // namespace hacks
