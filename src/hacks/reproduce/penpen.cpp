#include "hacks/reproduce/penpen.h"

namespace hacks {

std::string VeyraHackPenpen::GetHackName() const { return "Penpen"; }

}  // namespace hacks
