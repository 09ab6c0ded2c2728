#include "game/records/obj_record_io.h"

#include <array>

#include "app/memory/game_memory.h"
#include "app/util/bytes.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"

namespace game {

void ReadObjRecord(std::uint32_t address, std::uint8_t* record) {
    ReadGameMemory(address, record, ObjTable::kRecordSize);
}

bool WriteObjRecord(std::uint32_t address, const std::uint8_t* record) {
    return WriteGameMemory(address, record, ObjTable::kRecordSize);
}

void ReadObjExtRecord(const std::uint8_t* record, std::uint8_t* ext) {
    const std::uint32_t address = ReadU32At(record, ObjRecord::kExtAddress);
    if (address != 0) ReadGameMemory(address, ext, ObjExtRecord::kSize);
}

bool WriteRecordRanges(std::uint32_t address, std::span<const std::uint8_t> buffer,
                       std::span<const RecordRange> ranges) {
    bool all = true;
    for (const RecordRange& range : ranges) {
        if (range.offset > buffer.size() || range.size > buffer.size() - range.offset) {
            all = false;
            continue;
        }
        if (range.size == 0) continue;
        all = WriteGameMemory(address + range.offset, buffer.data() + range.offset, range.size) && all;
    }
    return all;
}

bool WriteRecordRanges(std::uint32_t address, std::span<const std::uint8_t> buffer,
                       std::initializer_list<RecordRange> ranges) {
    return WriteRecordRanges(address, buffer, std::span<const RecordRange>(ranges.begin(), ranges.size()));
}

bool WriteObjExtRecordRanges(const std::uint8_t* record, const std::uint8_t* ext,
                             std::span<const RecordRange> ranges) {
    const std::uint32_t address = ReadU32At(record, ObjRecord::kExtAddress);
    if (address == 0) return false;
    return WriteRecordRanges(address, std::span(ext, ObjExtRecord::kSize), ranges);
}

bool WriteObjExtRecordRanges(const std::uint8_t* record, const std::uint8_t* ext,
                             std::initializer_list<RecordRange> ranges) {
    return WriteObjExtRecordRanges(record, ext, std::span<const RecordRange>(ranges.begin(), ranges.size()));
}

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> ReadField(std::uint32_t address, int offset) {
    std::array<std::uint8_t, N> bytes{};
    ReadGameMemory(address + static_cast<std::uint32_t>(offset), bytes.data(), N);
    return bytes;
}

}  // namespace

std::uint16_t ReadItemKind(std::uint32_t address) {
    return ReadU16At(ReadField<2>(address, ItemRecord::kKind).data(), 0);
}

std::uint16_t ReadItemCategory(std::uint32_t address) {
    return ReadU16At(ReadField<2>(address, ItemRecord::kCategory).data(), 0);
}

std::int32_t GetItemNumberAt(std::uint32_t address) {
    return static_cast<std::int32_t>(ReadU32At(ReadField<4>(address, ItemRecord::kNumber).data(), 0));
}

int ModifyObjRecordAt(std::uint32_t address, const std::function<int(std::uint8_t*)>& fn) {
    std::array<std::uint8_t, ObjTable::kRecordSize> record{};
    ReadObjRecord(address, record.data());
    const int result = fn(record.data());
    if (result != 0) WriteObjRecord(address, record.data());
    return result;
}

}  // namespace game
