#include "hacks/reproduce/tree.h"

namespace hacks {

void VeyraHackTree::initTree() {}

void VeyraHackTree::AcquireRandomEnemyNode() {}

bool VeyraHackTree::WriteTreeState() { return false; }

}  // namespace hacks
