#pragma once

// A stand-in for the program's data resource (the master data block followed
// by the 31 dungeon blocks) with the real layout and made-up contents, so that
// byte-for-byte tests can tell where each byte came from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

// Layout: the master block carries the real module directory; each module
// starts with its 16-byte zero-padded name (map stubs: name + 16 bytes 0xFF;
// slot 95: 32 zero bytes) and the rest of it is SyntheticModuleByte(offset).
// Each dungeon block starts with {type, 0xDB} and continues with
// SyntheticDungeonByte(type, offset in the block).
std::vector<std::uint8_t> BuildSyntheticResource();

// One shared copy, built on first use.
const std::vector<std::uint8_t>& SyntheticResource();

// Filler byte of module contents at an offset of the master block.
std::uint8_t SyntheticModuleByte(std::uint32_t blockOffset);
// Filler byte of a dungeon block (offsets 2 and up).
std::uint8_t SyntheticDungeonByte(std::uint8_t type, std::uint32_t blockOffset);

}  // namespace sim
