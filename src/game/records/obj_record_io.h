#pragma once

// Reading and writing object records of the game. Record buffers are 512
// bytes, extension buffers 212. Without an open process handle nothing is
// read or written, and a buffer keeps what the caller put in it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

namespace game {

struct RecordRange {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

void ReadObjRecord(std::uint32_t address, std::uint8_t* record);
bool WriteObjRecord(std::uint32_t address, const std::uint8_t* record);

// The extension record at the address in +8; nothing when that is 0.
void ReadObjExtRecord(const std::uint8_t* record, std::uint8_t* ext);

// Writes the chosen ranges of the buffer at the same offsets from `address`,
// one write per range. Ranges that do not lie inside the buffer are skipped.
// True when every range was written.
bool WriteRecordRanges(std::uint32_t address, std::span<const std::uint8_t> buffer,
                       std::span<const RecordRange> ranges);
bool WriteRecordRanges(std::uint32_t address, std::span<const std::uint8_t> buffer,
                       std::initializer_list<RecordRange> ranges);
// The same for the extension record of `record`; nothing (false) when +8 is 0.
bool WriteObjExtRecordRanges(const std::uint8_t* record, const std::uint8_t* ext,
                             std::span<const RecordRange> ranges);
bool WriteObjExtRecordRanges(const std::uint8_t* record, const std::uint8_t* ext,
                             std::initializer_list<RecordRange> ranges);

// Fields read straight from the record at a game address; 0 when nothing was read.
std::uint16_t ReadItemKind(std::uint32_t address);
std::uint16_t ReadItemCategory(std::uint32_t address);
std::int32_t GetItemNumberAt(std::uint32_t address);

// Reads the record, calls fn with it, and writes all 512 bytes back only
// when fn returned non-zero. Returns fn's result.
int ModifyObjRecordAt(std::uint32_t address, const std::function<int(std::uint8_t*)>& fn);

}  // namespace game
