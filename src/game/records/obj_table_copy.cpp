#include "game/records/obj_table_copy.h"

#include <utility>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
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
    if (records_.capacity() > 0) ProgramWide<SpareTableBuffers>().buffers.push_back(std::move(records_));
}

bool ObjTableCopy::Read() {
    std::vector<std::vector<std::uint8_t>>& spare = ProgramWide<SpareTableBuffers>().buffers;
    if (records_.capacity() == 0 && !spare.empty()) {
        records_ = std::move(spare.back());
        spare.pop_back();
    }
    // Zeroed only when it grows: the read overwrites it all.
    records_.resize(ObjTable::kRecordCount * ObjTable::kRecordSize);
    const GameAddress table = TheGameProcessState().objTableAddress;
    if (table.IsZero() ||
        !ReadGameMemory(table, records_.data(), static_cast<std::uint32_t>(records_.size()))) {
        records_.clear();
        return false;
    }
    return true;
}

ConstObjView ObjTableCopy::Record(std::uint32_t index) const {
    return ConstObjView(records_.data() + index * ObjTable::kRecordSize);
}

std::optional<ConstObjView> ObjTableCopy::RecordAt(GameAddress address) const {
    const std::optional<std::uint32_t> index = ObjRecordIndexAt(address);
    if (Empty() || !index) return std::nullopt;
    return Record(*index);
}

}  // namespace game
