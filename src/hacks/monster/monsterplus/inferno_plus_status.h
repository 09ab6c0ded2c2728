#pragma once

// The Inferno strengthening tables: each monster is strengthened once by its
// species and tier (the level; in the second table the tier byte +498 can
// name it), with stat rows picked by draws or by floor and further changes
// to routine words, flag bits, counters, names, levels and held items.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks {

// 0 for a monster treated before (its name ends with '+'); otherwise the
// main fields' mask with the bits the entry adds.
game::WriteBackMask ApplyInfernoPlusStatus(game::ObjView record, game::ObjExtView ext, game::GameAddress address);
// The same, with the tier byte +498 read (11-49 give tier = value / 10) and
// set to 99, or to the variant (1-3) of species 89 at tiers 1 and 2.
game::WriteBackMask ApplyInferno2PlusStatus(game::ObjView record, game::ObjExtView ext, game::GameAddress address);

enum class InfernoTable : std::uint8_t { kInferno, kInferno2 };
// Whether the table does more than mark the species at that tier.
bool HasInfernoEntry(InfernoTable table, std::uint16_t species, std::uint16_t tier);

}  // namespace hacks
