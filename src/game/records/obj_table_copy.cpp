#include "game/records/obj_table_copy.h"

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/records/obj_record_io.h"

namespace game {

bool ReadTableRecord(GameAddress address, ObjView record) {
    return ObjRecordIndexAt(address) && ReadObjRecord(address, record);
}

bool ObjTableCopy::Read() {
    records_.assign(ObjTable::kRecordCount * ObjTable::kRecordSize, 0);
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
