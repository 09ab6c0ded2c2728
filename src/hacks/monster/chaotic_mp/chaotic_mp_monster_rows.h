#pragma once

// ChaoticMP+'s first-visit rows, one entry per family, in the rows' notation
// of hacks/common/monster_rows.h: plain experience, one chance column, and
// the statuses through the hack's floor scaling.

#include <cstdint>

#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks {

class VeyraHackChaoticMP;

namespace chaotic_mp {

// The first visit of an unmarked monster: its family's rows by level (or
// the tier of the variant byte) and current floor, then the mark; the mask
// of what changed (0 for a marked monster).
game::WriteBackMask RunMonsterFirstVisit(VeyraHackChaoticMP& hack, game::ObjView record, game::ObjExtView ext,
                                         std::uint16_t currentFloor);

// Whether the family has an entry.
bool HasMonsterRows(std::uint16_t family);

}  // namespace chaotic_mp
}  // namespace hacks
