#include "game/records/obj_record_alloc.h"

#include <algorithm>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Address of the first free record in [first, last), 0 when none.
GameAddress FindFreeRecord(GameAddress table, std::uint32_t first, std::uint32_t last) {
    for (std::uint32_t i = first; i < last; ++i) {
        const GameAddress address = ObjRecordAddress(table, i);
        if (ReadGameValue(address + ObjRecord::kTypeWord) == kFreeObjMarker) return address;
    }
    return {};
}

}  // namespace

GameAddress AllocFreeObjRecord(ObjView record) {
    const auto& itemTemplate = TheGameSnapshot().itemRecordTemplate;
    if (itemTemplate[0] == 0) return {};
    std::copy(itemTemplate.begin(), itemTemplate.end(), record.data());

    const GameAddress table = TheGameProcessState().objTableAddress;
    const GameAddress found = FindFreeRecord(table, ObjTable::kFirstSearchedRecord, ObjTable::kRecordCount);
    if (!found.IsZero()) return found;
    return FindFreeRecord(table, 0, ObjTable::kFirstSearchedRecord);
}

bool FreeObjRecord(GameAddress address) { return WriteGameValue(address + ObjRecord::kTypeWord, kFreeObjMarker); }

}  // namespace game
