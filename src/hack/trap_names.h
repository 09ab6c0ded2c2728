#pragma once

// Trap names as the running hack shows them.

#include <cstdint>
#include <string>

namespace hack {

// While a hack runs in the snapshot's dungeon type, the name of its custom
// trap of that kind when one has a name; else the game's name of a placed
// trap kind (4-39 but 22 and 24) from the pristine block; empty otherwise.
std::string TrapNameWithCustomOf(std::uint16_t kind);

}  // namespace hack
