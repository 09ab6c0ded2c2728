#pragma once

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"

namespace game {

// Finds a free record for a new item: copies the snapshot's template item
// record into `record` and returns the game address of the first free record
// among 300-511, then 0-299. Returns 0, with the buffer untouched, while no
// template is held; 0 when the table is full or cannot be read. Nothing is
// reserved: the caller's write of the record takes it.
GameAddress AllocFreeObjRecord(ObjView record);

// Frees the record by writing the two marker bytes 0xFF 0xFF at +0; the rest
// is left as it was.
bool FreeObjRecord(GameAddress address);

}  // namespace game
