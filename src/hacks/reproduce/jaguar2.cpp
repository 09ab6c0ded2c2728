#include "hacks/reproduce/jaguar2.h"

namespace hacks {

std::string VeyraHackJaguar2::GetHackName() const { return "Jaguar2"; }

}  // namespace hacks
