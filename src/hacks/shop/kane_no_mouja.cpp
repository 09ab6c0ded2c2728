#include "hacks/shop/kane_no_mouja.h"

namespace hacks {

std::string VeyraHackKaneNoMouja::GetHackName() const { return "KaneNoMouja"; }

}  // namespace hacks
