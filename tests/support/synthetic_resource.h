#pragma once

// A stand-in for the program's data resource (the master data block followed
// by the 31 dungeon blocks) with the real layout and made-up contents, so that
// byte-for-byte tests can tell where each byte came from.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/dungeon_block_builder.h"

namespace sim {

// Layout: the master block carries the real module directory; each module
// starts with its 16-byte zero-padded name (map stubs: name + 16 bytes 0xFF;
// slot 95: 32 zero bytes) and the rest of it is SyntheticModuleByte(offset),
// but for the backpack's seal bonus bytes (synthetic_backpack.h).
// Each dungeon block is well formed (BuildDungeonBlock of
// SyntheticDungeonSpec), padded with SyntheticDungeonByte(type, offset in
// the block). The blocks hold the facts of the real ones that tests use:
// - type 2: 7 floor records (floors 1-5), section 1 right after the floor
//   table at 348 with 3 rows of 15 weights, the first summing to 180;
// - type 3: 26 records, floors 1-20 with unnumbered records between them;
// - type 5: 102 records, floors 1-100; type 23: 101 records, floors 1-99,
//   a monster row reaching record 99;
// - types 10, 14 and 19: item and shop lists at equal offsets from their
//   sections (7 item tables, 8 shop tables); type 10 has the most rows.
// Every other type: floors 1 to F between two unnumbered records.
// Last come the pristine bytes of every registered table of patch sites
// (synthetic_pristine_sites.h).
std::vector<std::uint8_t> BuildSyntheticResource();

// The description of the synthetic block of a type that has one.
DungeonBlockSpec SyntheticDungeonSpec(std::uint8_t type);
// The same with the 99 floors of type 23, for the hacks that play the deep floors.
DungeonBlockSpec DeepDungeonSpec(std::uint8_t type);

// One shared copy, built on first use.
const std::vector<std::uint8_t>& SyntheticResource();

// Filler byte of module contents at an offset of the master block.
std::uint8_t SyntheticModuleByte(std::uint32_t blockOffset);
// Filler byte of a dungeon block, after its content.
std::uint8_t SyntheticDungeonByte(std::uint8_t type, std::uint32_t blockOffset);

}  // namespace sim
