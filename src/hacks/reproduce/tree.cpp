/*
 * Returns the name "Tree", the same text that kProfile holds.
 */
#include "hacks/reproduce/tree.h"

namespace hacks {

std::string VeyraHackTree::GetHackName() const { return "Tree"; }

}  // namespace hacks
