#pragma once

namespace game {

// Refreshes the snapshot's inventory mirror from the hero's inventory list
// (record 9 +192, twenty item addresses) and the items' content lists.
void ReadInventoryMirror();

}  // namespace game
