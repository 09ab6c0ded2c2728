/*
 * Encodes a table of floor-ranged entries as the current dungeon's pop rows and writes them with
 * their weight total into game memory. WriteToGame drives the work: a dirty table is merged by
 * Reorganization, BuildRows_ of the derived class fills rows_, and WriteRows_ turns them into
 * bytes. SelectionFor_, CollectEntries_ and RowsOfEntries_ are the steps BuildRows_ can use, in
 * that order. entries_ and rows_ point into the table, so it must not change between collecting
 * and writing.
 */
#include "hack/floor_pop_control.h"

#include <algorithm>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_edits.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"

namespace hack {

namespace {

constexpr std::uint16_t kLongRunFloors = 200;
constexpr std::uint8_t kLongRunCountByte = 127;
constexpr std::uint8_t kEndMarkByte = 0xFF;
// A deep floor's rows: floor 99 alone.
constexpr std::uint8_t kDeepRowCountByte = 1;

constexpr std::uint8_t RowWidth(FloorPopRowLayout layout) { return layout == FloorPopRowLayout::kMonster ? 6 : 4; }

std::uint8_t LowByte(std::uint32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

// The floor byte of a row: the first floor's low 8 bits.
std::uint8_t RowFloorByte(const PopData& entry) { return LowByte(entry.firstFloor); }
// The count byte: 127 for 200 floors or more.
std::uint8_t RowCountByte(const PopData& entry) {
    // 199 floors are stored as 199, while 200 and 9999 both become 127. Without the limit a run of
    // 256 floors would be cut to a count of 0.
    return entry.floorCount < kLongRunFloors ? static_cast<std::uint8_t>(entry.floorCount) : kLongRunCountByte;
}

}  // namespace

PopTable* FloorPopControl::GetTable(int) { return &table; }

void FloorPopControl::LoadDefault(std::int32_t dungeonType) {
    const game::DungeonData& data = game::DungeonDataOf(dungeonType);
    if (data.dungeonType == 0) return;
    for (const game::DungeonPopRow& row : data.*target_.dungeonRows) {
        AddEntry(0, row.firstFloor, LoadedLastFloor(row.lastFloor), row.weight, row.id,
                 static_cast<std::uint8_t>(row.level), 0);
    }
}

bool FloorPopControl::WriteToGame(PopWriteMoment moment) {
    if (table.empty()) return false;
    // Merged before rows are built, since SelectionFor_ compares the table's size with the
    // capacity and CollectEntries_ keeps pointers to its entries.
    if (dirty) Reorganization();
    const std::size_t capacity = Capacity_();
    if (capacity == 0) return false;
    rows_.clear();
    BuildRows_(capacity, moment);
    return WriteRows_(capacity, moment);
}

std::size_t FloorPopControl::Capacity_() const {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (snapshot.dungeonSections[target_.section].IsZero()) return 0;
    const game::DungeonData& data = game::DungeonDataOf(snapshot.dungeonType);
    if (data.dungeonType == 0) return 0;
    // A negative capacity would turn into a huge size_t; as 0 it makes WriteToGame return false.
    return static_cast<std::size_t>(std::max(0, data.*target_.capacity));
}

FloorPopControl::Selection FloorPopControl::SelectionFor_(std::size_t capacity) const {
    // A deep floor's rows carry floor 99, so they must be the floor's own.
    if (OnDeepFloor()) return Selection::kValidOnFloor;
    return capacity >= table.size() ? Selection::kWholeTable : Selection::kValidOnFloor;
}

void FloorPopControl::CollectEntries_(Selection selection, std::optional<std::uint32_t> extra) {
    entries_.clear();
    const std::uint32_t floor = TestedFloor();
    for (const PopData& entry : table) {
        if (extra && entry.extra != *extra) continue;
        if (selection == Selection::kValidOnFloor && !entry.IsOnFloor(floor)) continue;
        entries_.push_back(&entry);
    }
}

void FloorPopControl::RowsOfEntries_(std::size_t capacity) {
    rows_.clear();
    for (const PopData* entry : entries_) {
        if (rows_.size() == capacity) break;
        rows_.push_back({entry, entry->popNumber});
    }
}

bool FloorPopControl::WriteRows_(std::size_t capacity, PopWriteMoment moment) {
    // While not enabled, a new turn without rows leaves game memory alone. Once enabled, an empty
    // result is still written, so the end mark replaces the first of the former rows.
    if (rows_.empty() && moment == PopWriteMoment::kNewTurn && !enabled) return true;
    const std::uint8_t width = RowWidth(target_.layout);
    const bool deep = OnDeepFloor();
    bytes_.clear();
    for (const GroupPick& row : rows_) {
        // Whatever BuildRows_ delivers, the write stays within the capacity. This needs each pass
        // to append exactly `width` bytes: 3 + 3 for monsters, 3 + 1 for traps.
        if (bytes_.size() == capacity * width) break;
        const PopData& entry = *row.entry;
        const std::uint8_t floorByte = deep ? LowByte(kEndlessRowsFloor) : RowFloorByte(entry);
        const std::uint8_t countByte = deep ? kDeepRowCountByte : RowCountByte(entry);
        bytes_.insert(bytes_.end(), {floorByte, countByte, LowByte(row.groupWeight)});
        if (target_.layout == FloorPopRowLayout::kMonster) {
            bytes_.insert(bytes_.end(), {0, LowByte(entry.id), entry.level});
        } else {
            bytes_.push_back(LowByte(entry.id));
        }
    }
    // A full table has no room for the mark and gets none: with capacity 40 and width 6, 40 rows
    // fill all 240 bytes. Otherwise one mark row follows, and older rows behind it stay in memory.
    if (bytes_.size() < capacity * width) bytes_.insert(bytes_.end(), width, kEndMarkByte);
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    game::WriteGameMemory(snapshot.dungeonSections[target_.section], bytes_.data(),
                          static_cast<std::uint32_t>(bytes_.size()));
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // Summed from the encoded bytes because a row keeps only the weight's low byte: 300 is stored
    // as 44, and a total taken from the entries would not match the rows.
    game::WriteGameValue(state + target_.weightTotal, game::SumPopWeights(bytes_, width));
    enabled = true;
    return true;
}

}  // namespace hack
