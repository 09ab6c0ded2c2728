#pragma once

// A copy of the attached game's whole object table, read at once, for scans
// over every record while the game is frozen.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "platform/game_host.h"

namespace game {

// Reads the record at a game address the game holds only when it is a record
// of the table; false, with the buffer unchanged, otherwise.
bool ReadTableRecord(GameAddress address, ObjView record);

// The buffer of a copy is taken, at its read, from those of the copies that
// have ended, so a tick allocates none once the first ticks have run.
class ObjTableCopy {
public:
    ObjTableCopy() = default;
    ~ObjTableCopy();
    ObjTableCopy(const ObjTableCopy&) = delete;
    ObjTableCopy& operator=(const ObjTableCopy&) = delete;

    // All 512 records in one read; false, with no records, when nothing was read.
    bool Read();
    // The same, with `alongside` read in the same call (its `read` tells
    // whether it was).
    bool Read(platform::ReadRange& alongside);

    bool Empty() const { return records_.empty(); }
    // Read inside the tick's view, and nothing written into the table since.
    bool IsCurrent() const;
    // Record `index` (below 512) of a copy that was read.
    ConstObjView Record(std::uint32_t index) const;
    // The record at a game address the game holds, when it is one of the table's.
    std::optional<ConstObjView> RecordAt(GameAddress address) const;

    // Calls fn with every record in table order (none when nothing was read).
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        if (Empty()) return;
        for (std::uint32_t k = 0; k < ObjTable::kRecordCount; ++k) fn(Record(k));
    }

private:
    std::vector<std::uint8_t> records_;
    std::optional<std::uint64_t> tableSerial_;
};

}  // namespace game
