#include "hacks/reproduce/genten_kaiki.h"

namespace hacks {

std::string VeyraHackGentenKaiki::GetHackName() const { return "GentenKaiki"; }

}  // namespace hacks
