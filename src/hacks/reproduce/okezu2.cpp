#include "hacks/reproduce/okezu2.h"

namespace hacks {

std::string VeyraHackOkezu2::GetHackName() const { return "Okezu2"; }

}  // namespace hacks
