#pragma once

// The ShinsouMPI family's first-visit rows, one entry per species, shared by
// the four variants. An entry's rows are tried in order against the level
// and the current floor (floor 0 counts as deeper than every band): the
// first matching status row applies, and every matching Every clause
// applies as well, in its place in the list. Inside a row, a Special
// section runs instead of the rest of the row when the monster is (or is
// drawn as) the species' special variant.

#include <cstdint>

#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/monster/shinsou_mpi/smpi_variant.h"

namespace hacks::shinsou_mpi {

// What a first visit knows besides the record.
struct FirstVisit {
    // The level or the forced tier.
    std::uint16_t level = 0;
    // The variant byte +498 as found.
    std::uint8_t variantByte = 0;
    SmpiVariant variant = SmpiVariant::kNormal;
    std::uint16_t currentFloor = 0;
};

// The species' rows on the record; the mask bits beyond the main fields
// they changed (state and pair bytes, extension bytes).
game::WriteBackMask ApplySpeciesRows(game::ObjView record, game::ObjExtView ext, const FirstVisit& visit);

// Whether the species has an entry.
bool HasSpeciesEntry(std::uint16_t species);

}  // namespace hacks::shinsou_mpi
