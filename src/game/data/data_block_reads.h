#pragma once

// Reads of the master block's tables: the pristine block, and values of 1, 2
// or 4 bytes (little-endian, unsigned) where an accessor names the width at
// run time.

#include <cstdint>
#include <span>

#include "game/memory/game_address.h"

namespace game {

// The pristine master block of the program's resource; empty while none is set.
std::span<const std::uint8_t> PristineMasterBlock();

// The value at `offset` of `bytes`; 0 for another size or when the value
// does not lie wholly inside `bytes`.
std::int64_t SizedValueAt(std::span<const std::uint8_t> bytes, std::uint32_t offset, int size);
// The same read from the game's master block: one read of `size` bytes; 0
// for another size, a range past the block or nothing read.
std::int64_t SizedGameValueAt(DataOffset offset, int size);

}  // namespace game
