#pragma once

// Reading and writing object records of the game. Without an open process
// handle nothing is read or written, and a buffer keeps what the caller put
// in it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"

namespace game {

struct RecordRange {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// The whole record; false, with the buffer unchanged, when nothing was read.
bool ReadObjRecord(GameAddress address, ObjView record);
bool WriteObjRecord(GameAddress address, ConstObjView record);

// The extension record at the address in +8; nothing when that is 0.
void ReadObjExtRecord(ConstObjView record, ObjExtView ext);

// Writes the chosen ranges of the buffer at the same offsets from `address`,
// one write per range. Ranges that do not lie inside the buffer are skipped.
// True when every range was written.
bool WriteRecordRanges(GameAddress address, std::span<const std::uint8_t> buffer,
                       std::span<const RecordRange> ranges);
bool WriteRecordRanges(GameAddress address, std::span<const std::uint8_t> buffer,
                       std::initializer_list<RecordRange> ranges);
// The same for the extension record of `record`; nothing (false) when +8 is 0.
bool WriteObjExtRecordRanges(ConstObjView record, ConstObjExtView ext, std::span<const RecordRange> ranges);
bool WriteObjExtRecordRanges(ConstObjView record, ConstObjExtView ext, std::initializer_list<RecordRange> ranges);

// Fields read straight from the record at a game address; 0 when nothing was read.
std::uint16_t ReadItemKind(GameAddress address);
std::uint16_t ReadItemCategory(GameAddress address);
std::int32_t GetItemNumberAt(GameAddress address);

// Reads the record, calls fn with it, and writes all 512 bytes back only
// when fn returned non-zero. Returns fn's result.
int ModifyObjRecordAt(GameAddress address, const std::function<int(ObjView)>& fn);

}  // namespace game
