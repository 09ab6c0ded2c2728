#include "hacks/limit/potentiality.h"

namespace hacks {

std::string VeyraHackPotentiality::GetHackName() const { return "Potentiality"; }

}  // namespace hacks
