#pragma once

// The ShinsouMPI family's first-visit rows, one entry per species, shared by
// the four variants, in the rows' notation of hacks/common/monster_rows.h:
// experience by the variant's forms, chances and colours by its column.

#include <cstdint>

#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/monster/shinsou_mpi/smpi_variant.h"

namespace hacks::shinsou_mpi {

// The first visit of an unmarked monster: the species' rows by level (or
// the tier of the variant byte) and current floor, then the mark; the mask
// of what changed (0 for a marked monster).
game::WriteBackMask RunSpeciesFirstVisit(game::ObjView record, game::ObjExtView ext, std::uint16_t currentFloor,
                                         SmpiVariant variant);

// Whether the species has an entry.
bool HasSpeciesEntry(std::uint16_t species);

}  // namespace hacks::shinsou_mpi
