#pragma once

// An item record as the per-object hooks get it: a 512-byte buffer in the
// program, built from the record's own field descriptors.

#include <cstdint>

#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"

namespace sim {

inline game::ObjRecordBuffer ItemBuffer(std::uint16_t kind, std::int32_t number = 0, std::uint8_t placeState = 0) {
    game::ObjRecordBuffer buffer{};
    const game::ObjView item(buffer);
    item.Set(game::ItemRecord::kType, game::ObjType::kItem);
    item.Set(game::ItemRecord::kKind, kind);
    item.Set(game::ItemRecord::kNumber, number);
    item.Set(game::ItemRecord::kPlaceState, placeState);
    return buffer;
}

}  // namespace sim
