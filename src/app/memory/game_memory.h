#pragma once

// Plain access to the game's memory through the attach record's process
// handle. Without an open handle every access does nothing.

#include <cstdint>
#include <optional>

namespace game {

// The game address of `address`, or of that offset of the game's data block
// when relative; nothing for a relative address while the block is not known.
std::optional<std::uint32_t> GameAddress(std::uint32_t address, bool relative);
// One read; a failed read leaves the buffer unchanged and gives false.
bool ReadGameMemory(std::uint32_t address, void* buffer, std::uint32_t size);
// One write; false without a handle or when the write failed.
bool WriteGameMemory(std::uint32_t address, const void* buffer, std::uint32_t size);
// The low 1, 2 or 4 bytes of the u32 at the address (or at that offset of the
// game's data block when relative); 0 for other sizes, without a block
// address, or when nothing was read.
std::uint32_t ReadGameValue(std::uint32_t address, int size, bool relative);

}  // namespace game
