/*
 * Converts between record indexes and game addresses, taking the attached game's table address
 * afresh at each call.
 */
#include "game/records/obj_table.h"

#include "game/attach/game_process_state.h"

namespace game {

GameAddress ObjRecordAddress(std::uint32_t index) {
    return ObjRecordAddress(TheGameProcessState().objTableAddress, index);
}

std::optional<std::uint32_t> ObjRecordIndexAt(GameAddress address) {
    const GameAddress table = TheGameProcessState().objTableAddress;
    if (table.IsZero() || address < table) return std::nullopt;
    const std::uint32_t distance = address - table;
    // With the table at 0x1000, 0x1400 gives index 2, 0x1410 is inside a record, and 0x41000 would
    // be index 512, past the end.
    if (distance % ObjTable::kRecordSize != 0 || distance / ObjTable::kRecordSize >= ObjTable::kRecordCount) {
        return std::nullopt;
    }
    return distance / ObjTable::kRecordSize;
}

}  // namespace game
