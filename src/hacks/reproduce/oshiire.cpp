#include "hacks/reproduce/oshiire.h"

namespace hacks {

std::string VeyraHackOshiire::GetHackName() const { return "Oshiire"; }

}  // namespace hacks
