/*
 * Returns the name, the same text as kProfile.name.
 */
#include "hacks/easy/easy.h"

namespace hacks {

std::string VeyraHackEasy::GetHackName() const { return "Easy"; }

}  // namespace hacks
