#include "hacks/reproduce/morotegari.h"

namespace hacks {

std::string VeyraHackMorotegari::GetHackName() const { return "Morotegari"; }

}  // namespace hacks
