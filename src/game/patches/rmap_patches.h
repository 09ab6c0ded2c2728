#pragma once

// Patches of the random-map script (the RMAP module of the master data block).

#include <cstdint>

namespace game {

// Rewrites the instruction that sets variable 0xB005: modes 0 and 1 set it to
// that constant, any other mode makes it a 0x52 command with the mode as its
// operand (never put back by this patch). With useDungeonType the test of
// variable 0x7002 in front of it compares with the current dungeon type;
// without, that test is put back as it was.
void PatchRmapBFF3E(std::uint8_t mode, bool useDungeonType);

}  // namespace game
