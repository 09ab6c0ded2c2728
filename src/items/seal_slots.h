#pragma once

// Seals that a custom weapon or shield keeps in its slots. Both operations
// act only on a live item record of the kind and answer
// WriteBack::kWholeRecord when a slot changed (the seals then compacted and
// their bits rebuilt), else 0; a record whose slots already match is left
// byte for byte as it was.

#include <cstdint>

#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace items {

// Slots 0 to n - 1 (n at most 16) hold the id; a seal it displaces goes to
// the first free slot while the capacity allows, else it is lost. Nothing
// for n of 0 or less.
game::WriteBackMask ForceSealInFirstSlots(std::uint16_t kind, game::ObjView record, std::uint8_t id, int n);
// Slot `index` holds the id; the seal it held is dropped. Nothing for an
// index outside 0-15.
game::WriteBackMask ForceSealInSlot(std::uint16_t kind, game::ObjView record, std::uint8_t id, int index);

}  // namespace items
