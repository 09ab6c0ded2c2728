#pragma once

// The per-object pass's call of a registered custom item for every record.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "items/original_item.h"

namespace items {

// A live item of the kind is brought in line with the custom item; on a
// turn change a live weapon or shield of the kind takes the custom item's
// seal capacity, at most 16 (unless it keeps its own or has none); then
// the item's ObjConvert.
// Answers the write-back bits.
game::WriteBackMask DispatchOriginalItemObj(std::uint16_t kind, OriginalItem& item, game::ObjView record,
                                            game::ObjExtView ext, game::GameAddress address);

}  // namespace items
