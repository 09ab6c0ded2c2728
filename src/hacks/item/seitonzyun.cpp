/*
 * Returns the hack's name, "Seitonzyun", as a fixed string.
 */
#include "hacks/item/seitonzyun.h"

namespace hacks {

std::string VeyraHackSeitonzyun::GetHackName() const { return "Seitonzyun"; }

}  // namespace hacks
