/*
 * Returns the name, the same text as kProfile.name.
 */
#include "hacks/easy/ittidanketu_easy.h"

namespace hacks {

std::string VeyraHackIttidanketuEasy::GetHackName() const { return "IttidanketuEasy"; }

}  // namespace hacks
