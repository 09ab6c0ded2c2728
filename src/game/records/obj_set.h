#pragma once

// One object of the per-object pass as the hooks of a monster status see it:
// its record and extension record buffers and the write-back bits of what
// the hooks changed in them.

#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace game {

struct ObjSet {
    ObjView record;
    ObjExtView extension;
    // Starts at 0; each hook ORs in the bits of what it changed.
    WriteBackMask mask = 0;
};

}  // namespace game
