#include "hacks/reproduce/jaguar.h"

namespace hacks {

std::string VeyraHackJaguar::GetHackName() const { return "Jaguar"; }

}  // namespace hacks
