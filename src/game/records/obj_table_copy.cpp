/*
 * Reads the whole object table into one buffer and hands out views into it. Buffers circulate: the
 * destructor puts one on a program-wide spare list, and a copy without storage takes one from
 * there at its read. The serial noted at the read lets IsCurrent tell later whether the copy still
 * stands.
 */
#include "game/records/obj_table_copy.h"

#include <array>
#include <span>
#include <utility>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/records/obj_record_io.h"
#include "game/util/program_wide.h"

namespace game {

bool ReadTableRecord(GameAddress address, ObjView record) {
    return ObjRecordIndexAt(address) && ReadObjRecord(address, record);
}

namespace {

// The buffers of the copies that have ended.
struct SpareTableBuffers {
    std::vector<std::vector<std::uint8_t>> buffers;
};

}  // namespace

ObjTableCopy::~ObjTableCopy() {
    // Capacity, not size, is tested, so a buffer cleared by a failed read is handed on too.
    if (records_.capacity() > 0) ProgramWide<SpareTableBuffers>().buffers.push_back(std::move(records_));
}

bool ObjTableCopy::Read() {
    platform::ReadRange nothing;
    return Read(nothing);
}

bool ObjTableCopy::Read(platform::ReadRange& alongside) {
    std::vector<std::vector<std::uint8_t>>& spare = ProgramWide<SpareTableBuffers>().buffers;
    if (records_.capacity() == 0 && !spare.empty()) {
        records_ = std::move(spare.back());
        spare.pop_back();
    }
    // Zeroed only when it grows: the read overwrites it all.
    records_.resize(ObjTable::kRecordCount * ObjTable::kRecordSize);
    const GameAddress table = TheGameProcessState().objTableAddress;
    alongside.read = false;
    // Noted before the read, so a serial that moves on afterwards makes IsCurrent false.
    tableSerial_ = HeldTableSerial();
    if (table.IsZero()) {
        records_.clear();
        return false;
    }
    // `alongside` is copied into the array, so its `read` flag must be carried back after the
    // call.
    std::array<platform::ReadRange, 2> ranges{
        platform::ReadRange{table.Value(), records_.data(), records_.size()}, alongside};
    const std::span<platform::ReadRange> asked(ranges.data(), alongside.size == 0 ? 1 : 2);
    ReadGameRanges(asked);
    alongside.read = asked.size() == 2 && ranges[1].read;
    if (!ranges[0].read) {
        // Makes Empty() true but keeps the storage for the next read.
        records_.clear();
        return false;
    }
    return true;
}

// Two missing serials would compare equal, hence the separate test that one was held at the read.
bool ObjTableCopy::IsCurrent() const { return !Empty() && tableSerial_ && tableSerial_ == HeldTableSerial(); }

// The index is not checked. The view points into the buffer, so it must not outlive this copy or
// its next Read.
ConstObjView ObjTableCopy::Record(std::uint32_t index) const {
    return ConstObjView(records_.data() + index * ObjTable::kRecordSize);
}

std::optional<ConstObjView> ObjTableCopy::RecordAt(GameAddress address) const {
    const std::optional<std::uint32_t> index = ObjRecordIndexAt(address);
    if (Empty() || !index) return std::nullopt;
    return Record(*index);
}

}  // namespace game
