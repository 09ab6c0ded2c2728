#include "game/records/obj_record_alloc.h"

#include <algorithm>
#include <array>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Records scanned per read: a few reads of a page or two each in place of
// a read per record.
constexpr std::uint32_t kScanRecords = 8;

bool IsFree(ConstObjView record) { return record[ObjRecord::kTypeWord] == kFreeObjMarker; }

// Address of the first free record in [first, last), 0 when none. A record
// whose bytes cannot be read is not free.
GameAddress FindFreeRecord(GameAddress table, std::uint32_t first, std::uint32_t last) {
    std::array<std::uint8_t, kScanRecords * ObjTable::kRecordSize> scanned;
    for (std::uint32_t from = first; from < last; from += kScanRecords) {
        const std::uint32_t count = std::min(kScanRecords, last - from);
        if (ReadGameMemory(ObjRecordAddress(table, from), scanned.data(), count * ObjTable::kRecordSize)) {
            for (std::uint32_t k = 0; k < count; ++k) {
                if (IsFree(ConstObjView(scanned.data() + k * ObjTable::kRecordSize))) {
                    return ObjRecordAddress(table, from + k);
                }
            }
            continue;
        }
        for (std::uint32_t i = from; i < from + count; ++i) {
            const GameAddress address = ObjRecordAddress(table, i);
            if (ReadGameValue(address + ObjRecord::kTypeWord) == kFreeObjMarker) return address;
        }
    }
    return {};
}

// The same where an earlier search of this tick from `first` stopped: the
// records it passed are still taken.
GameAddress FindFreeRecordFrom(GameAddress table, std::uint32_t first, std::uint32_t last) {
    const GameAddress found = FindFreeRecord(table, FreeRecordSearchStart(first), last);
    NoteFreeRecordFound(first, found.IsZero() ? last : (found - table) / ObjTable::kRecordSize);
    return found;
}

}  // namespace

GameAddress AllocFreeObjRecord(ObjView record) {
    const auto& itemTemplate = TheGameSnapshot().itemRecordTemplate;
    if (itemTemplate[0] == 0) return {};
    std::copy(itemTemplate.begin(), itemTemplate.end(), record.data());

    const GameAddress table = TheGameProcessState().objTableAddress;
    const GameAddress found = FindFreeRecordFrom(table, ObjTable::kFirstSearchedRecord, ObjTable::kRecordCount);
    if (!found.IsZero()) return found;
    return FindFreeRecordFrom(table, 0, ObjTable::kFirstSearchedRecord);
}

bool FreeObjRecord(GameAddress address) { return WriteGameValue(address + ObjRecord::kTypeWord, kFreeObjMarker); }

}  // namespace game
