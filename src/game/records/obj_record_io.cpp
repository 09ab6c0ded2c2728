/*
 * Moves whole records, chosen byte ranges and single fields between game memory and buffers the
 * caller owns. The range writers leave the game's bytes outside the ranges alone, and the
 * extension variants first take their target address from the object record.
 */
#include "game/records/obj_record_io.h"

#include "game/memory/game_memory.h"
#include "game/records/item_record.h"

namespace game {

bool ReadObjRecord(GameAddress address, ObjView record) {
    return ReadGameMemory(address, record.data(), ObjLayout::kSize);
}

bool WriteObjRecord(GameAddress address, ConstObjView record) {
    return WriteGameMemory(address, record.data(), ObjLayout::kSize);
}

// A failed read is not reported: `ext` then keeps what the caller put in it, so it should hold
// defined bytes beforehand.
void ReadObjExtRecord(ConstObjView record, ObjExtView ext) {
    const GameAddress address(record[ObjRecord::kExtAddress]);
    if (!address.IsZero()) ReadGameMemory(address, ext.data(), ObjExtLayout::kSize);
}

bool WriteRecordRanges(GameAddress address, std::span<const std::uint8_t> buffer,
                       std::span<const RecordRange> ranges) {
    bool all = true;
    for (const RecordRange& range : ranges) {
        // Comparing with the room left avoids a sum that could wrap. In a 212-byte buffer, offset
        // 208 with size 8 is refused because 8 > 4; the first test keeps the subtraction from
        // going below zero.
        if (range.offset > buffer.size() || range.size > buffer.size() - range.offset) {
            all = false;
            continue;
        }
        // An empty range counts as written.
        if (range.size == 0) continue;
        // The write stands left of && so that later ranges are still written after one has failed.
        all = WriteGameMemory(address + range.offset, buffer.data() + range.offset, range.size) && all;
    }
    return all;
}

bool WriteRecordRanges(GameAddress address, std::span<const std::uint8_t> buffer,
                       std::initializer_list<RecordRange> ranges) {
    return WriteRecordRanges(address, buffer, std::span<const RecordRange>(ranges.begin(), ranges.size()));
}

bool WriteObjExtRecordRanges(ConstObjView record, ConstObjExtView ext, std::span<const RecordRange> ranges) {
    const GameAddress address(record[ObjRecord::kExtAddress]);
    if (address.IsZero()) return false;
    return WriteRecordRanges(address, ext.Bytes(), ranges);
}

bool WriteObjExtRecordRanges(ConstObjView record, ConstObjExtView ext, std::initializer_list<RecordRange> ranges) {
    return WriteObjExtRecordRanges(record, ext, std::span<const RecordRange>(ranges.begin(), ranges.size()));
}

std::uint16_t ReadItemKind(GameAddress address) { return ReadGameValue(address + ItemRecord::kKind); }

std::uint16_t ReadItemCategory(GameAddress address) { return ReadGameValue(address + ItemRecord::kCategory); }

std::int32_t GetItemNumberAt(GameAddress address) { return ReadGameValue(address + ItemRecord::kNumber); }

int ModifyObjRecordAt(GameAddress address, const std::function<int(ObjView)>& fn) {
    ObjRecordBuffer record{};
    ReadObjRecord(address, record);
    const int result = fn(record);
    // A change fn makes while returning 0 stays in the local buffer and is lost.
    if (result != 0) WriteObjRecord(address, record);
    return result;
}

}  // namespace game
