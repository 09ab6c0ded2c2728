#include "hacks/shop/torazuni_ikeruka.h"

namespace hacks {

std::string VeyraHackTorazuniIkeruka::GetHackName() const { return "TorazuniIkeruka"; }

}  // namespace hacks
