#include "hacks/item/nedan_shikibetsu.h"

namespace hacks {

std::string VeyraHackNedanShikibetsu::GetHackName() const { return "NedanShikibetsu"; }

}  // namespace hacks
