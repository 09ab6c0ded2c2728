#pragma once

// MonsterPlusAllstar's monster appearance rows: the whole table, not edits of
// the dungeon's own rows. Each row appends one entry {first floor, floor
// count, weight, family, level, extra 0} of the type id's family and level.

#include <span>

#include "hacks/common/pop_data_bodies.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

using AllstarMonsterRow = MonsterPopRow;

// Floors 1-99, whenever the treasure-floor rows are not used.
std::span<const AllstarMonsterRow> NormalMonsterRows();
// The treasure floors of the golden rooms, once the room's stairs were used.
std::span<const AllstarMonsterRow> TreasureFloorMonsterRows();

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
