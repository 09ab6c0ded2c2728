#include "game/records/obj_record_alloc.h"

#include <algorithm>
#include <array>

#include "app/attach/game_process_state.h"
#include "app/memory/game_memory.h"
#include "app/snapshot/game_snapshot.h"
#include "app/util/bytes.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Address of the first free record in [first, last), 0 when none.
std::uint32_t FindFreeRecord(std::uint32_t table, std::uint32_t first, std::uint32_t last) {
    for (std::uint32_t i = first; i < last; ++i) {
        const std::uint32_t address = ObjRecordAddress(table, i);
        std::array<std::uint8_t, 2> marker{};
        ReadGameMemory(address, marker.data(), 2);
        if (ReadU16At(marker.data(), 0) == kFreeObjMarker) return address;
    }
    return 0;
}

}  // namespace

std::uint32_t AllocFreeObjRecord(std::uint8_t* record) {
    const auto& itemTemplate = TheGameSnapshot().itemRecordTemplate;
    if (itemTemplate[0] == 0) return 0;
    std::copy(itemTemplate.begin(), itemTemplate.end(), record);

    const std::uint32_t table = TheGameProcessState().objTableAddress;
    if (std::uint32_t found = FindFreeRecord(table, ObjTable::kFirstSearchedRecord, ObjTable::kRecordCount)) {
        return found;
    }
    return FindFreeRecord(table, 0, ObjTable::kFirstSearchedRecord);
}

bool FreeObjRecord(std::uint32_t address) {
    const std::array<std::uint8_t, 2> marker{0xFF, 0xFF};
    return WriteGameMemory(address, marker.data(), 2);
}

}  // namespace game
