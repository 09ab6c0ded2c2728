#pragma once

// Writes of the game's dungeon-state record and work area that the hacks
// make beside their script patches.

#include <cstdint>
#include <span>

#include "game/records/data_array.h"
#include "game/records/fixed_records.h"

namespace game {

// The dungeon-state record from +398 to its end: the most
// WriteDungeonStateBytes158E writes.
inline constexpr ObjBytes<ObjLayout::kSize - 398> kDungeonStateTail{398};

// Writes `bytes` as one run at the dungeon-state record's +398 (the table's
// +0x158E). Only the first kDungeonStateTail.kCount bytes are written: the
// rest would reach into the next record and are dropped. No bytes, no write.
void WriteDungeonStateBytes158E(std::span<const std::uint8_t> bytes);

// The byte 0 at the work area's +0x404BC.
void ClearWorkByte404BC();

// The u16 at the work area's +0x404C6 becomes the number of inventory-mirror
// rows of this tick's snapshot that hold an item, the u16 at +0x404C8 the
// number of item records (type word 6) with bit 0x10 of the place state,
// written where the game's counts differ. The table and the counts are read
// in one call; when the table cannot be read nothing is written.
void WriteItemCounts();

}  // namespace game
