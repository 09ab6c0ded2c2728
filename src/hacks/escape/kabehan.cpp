#include "hacks/escape/kabehan.h"

namespace hacks {

std::string VeyraHackKabehan::GetHackName() const { return "Kabehan"; }

}  // namespace hacks
