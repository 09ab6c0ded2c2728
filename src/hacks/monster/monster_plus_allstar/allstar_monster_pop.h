#pragma once

// MonsterPlusAllstar's monster appearance rows: the whole table, not edits of
// the dungeon's own rows. Each row appends one entry {first floor, floor
// count, weight, family, level, extra 0} of the type id's family and level.

#include <cstdint>
#include <span>

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

struct AllstarMonsterRow {
    // Key of the monster index table.
    std::uint16_t typeId = 0;
    std::uint8_t firstFloor = 0;
    std::uint8_t lastFloor = 0;
    std::uint8_t weight = 0;
};

// Floors 1-99, whenever the treasure-floor rows are not used.
std::span<const AllstarMonsterRow> NormalMonsterRows();
// The treasure floors of the golden rooms, once the room's stairs were used.
std::span<const AllstarMonsterRow> TreasureFloorMonsterRows();

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
