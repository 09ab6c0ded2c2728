/*
 * Keeps rows of items and pop numbers per pop type and writes those valid on the current floor
 * over the game's own lists. Group edits are expanded to table indexes and passed to the shared
 * editing functions of the base class, while additions go through AddEntry. WriteToGame merges
 * edited tables, asks the dungeon data for each pop type's list slots, lets BuildRows_ fill
 * buffer_ and hands the result to WriteSlot_. The working vectors are members shared by these
 * steps, so buffer_ is emptied before each list. dungeonType has to match the running dungeon by
 * then, or nothing is written.
 */
#include "hack/item_pop_control.h"

#include <algorithm>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/item_kind.h"
#include "game/records/item_tables.h"

namespace hack {

namespace {

// The pop types of the tables, in the order the control holds them.
constexpr std::array<int, ItemPopControl::kTableCount> kTableOrder = {
    0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 11, 14, 8, 15, 16, 17, 21, 23, 19, 20, 18, 25, 22, 24, 26, 27,
};
// Marks a pop type without a table; 0 cannot serve, being the place of pop type 0.
constexpr int kNoTable = -1;

// Pop type -> its place in kTableOrder.
constexpr std::array<int, ItemPopControl::kPopTypeCount> kTableOfPopType = [] {
    std::array<int, ItemPopControl::kPopTypeCount> table{};
    table.fill(kNoTable);
    // Inverts the order list: pop type 9 stands at place 8 and pop type 8 at place 13, so the two
    // numberings must not be mixed.
    for (std::size_t slot = 0; slot < kTableOrder.size(); ++slot) table[kTableOrder[slot]] = static_cast<int>(slot);
    return table;
}();
static_assert(kTableOfPopType[13] == kNoTable);

constexpr int kAllTablesGroup = 101;
// The merge starts at 1 because kind 0 matches every entry and would sum a whole table into one.
constexpr int kFirstMergedKind = 1;
constexpr int kLastMergedKind = game::kItemKindCount - 1;

constexpr std::uint8_t kEndMarkByte = 0xFF;
constexpr std::size_t kRowSize = game::kPopEntrySize;

PopTableIndexes TablesOfGroup(int group) { return PopTableIndexes(game::ExpandItemPopTypes(group)); }

// Each value goes out low byte first: pop number 10 and kind 203 become 0A 00 CB 00.
void AppendRow(std::vector<std::uint8_t>& buffer, std::uint16_t popNumber, std::uint16_t kind) {
    for (const std::uint16_t value : {popNumber, kind}) {
        buffer.push_back(static_cast<std::uint8_t>(value));
        buffer.push_back(static_cast<std::uint8_t>(value >> 8));
    }
}

}  // namespace

PopTable* ItemPopControl::GetTable(int popType) {
    // The lookup lives in the const overload alone; casting const away is allowed because this
    // object is not const here.
    return const_cast<PopTable*>(static_cast<const ItemPopControl*>(this)->GetTable(popType));
}

const PopTable* ItemPopControl::GetTable(int popType) const {
    // The range test comes before the lookup, since the index is used unchecked below.
    if (popType < 0 || popType >= kPopTypeCount) return nullptr;
    const int slot = kTableOfPopType[static_cast<std::size_t>(popType)];
    return slot == kNoTable ? nullptr : &tables_[static_cast<std::size_t>(slot)];
}

void ItemPopControl::Clear() {
    lastChoiceFloor = 0;
    dungeonType = 0;
    mode = 0;
    for (PopTable& table : tables_) table.clear();
}

bool ItemPopControl::IsEmpty() const {
    return std::all_of(tables_.begin(), tables_.end(), [](const PopTable& table) { return table.empty(); });
}

void ItemPopControl::LoadDefault(std::int32_t type) {
    // Nothing is emptied first, so a second call without Clear in between appends the same rows
    // again.
    for (int popType = 0; popType < kPopTypeCount; ++popType) LoadDefaultTable(type, popType);
}

void ItemPopControl::LoadDefaultTable(std::int32_t type, int popType, int targetPopType) {
    const game::DungeonData& data = game::DungeonDataOf(type);
    if (data.dungeonType == 0 || popType < 0 || popType >= kPopTypeCount) return;
    // Only the destination changes: the rows are still those of popType, with their own floors and
    // weights.
    const int target = targetPopType == -1 ? popType : targetPopType;
    for (const game::DungeonPopRow& row : data.itemRuns[static_cast<std::size_t>(popType)]) {
        AddEntry(target, row.firstFloor, LoadedLastFloor(row.lastFloor), row.weight, row.id, 0, 0);
    }
}

void ItemPopControl::AddWithPopNum(int popType, std::uint16_t popNumber, std::uint16_t itemKind) {
    AddEntry(popType, 1, kLastFloorOfAll, popNumber, itemKind, 0, 0);
}

void ItemPopControl::AddOnFloorsWithPopNum(int popType, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                           std::uint16_t popNumber, std::uint16_t itemKind) {
    AddEntry(popType, firstFloor, lastFloor, popNumber, itemKind, 0, 0);
}

void ItemPopControl::AddOnFloorsWithPopNums(int group, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                            const Data::Array<std::uint16_t>& popNumbers, std::uint16_t itemKind) {
    if (popNumbers.empty()) return;
    const std::vector<int> popTypes = game::ExpandItemPopTypes(group);
    for (std::size_t i = 0; i < popTypes.size(); ++i) {
        // With three pop types and the numbers {10, 20}, the tables take 10, 20 and 10: the
        // missing third falls back to the first, not to the last.
        const std::uint16_t popNumber = i < popNumbers.size() ? popNumbers[i] : popNumbers[0];
        AddEntry(popTypes[i], firstFloor, lastFloor, popNumber, itemKind, 0, 0);
    }
}

void ItemPopControl::AddRows(int group, const Data::Array<Data::Array<int>>& rows) {
    const std::vector<int> popTypes = game::ExpandItemPopTypes(group);
    const std::size_t n = popTypes.size();
    // Keeps the low 16 bits, so 65546 becomes 10 and -1 becomes 65535.
    const auto low16 = [](int value) { return static_cast<std::uint16_t>(value); };
    for (std::size_t k = 0; k < n; ++k) {
        for (const Data::Array<int>& row : rows) {
            // The length alone tells the two forms apart. For three pop types, {5, 10, 20, 30} has
            // four values and covers all floors, while {5, 1, 50, 10, 20, 30} has six and covers
            // floors 1 to 50.
            if (row.size() == n + 1) {
                AddEntry(popTypes[k], 1, kLastFloorOfAll, low16(row[1 + k]), low16(row[0]), 0, 0);
            } else if (row.size() == n + 3) {
                AddEntry(popTypes[k], low16(row[1]), low16(row[2]), low16(row[3 + k]), low16(row[0]), 0, 0);
            }
        }
    }
}

void ItemPopControl::ChangePopNum(int group, std::uint16_t itemKind, const PopNumberFunction& fn) {
    // The 0 is the level, which item entries always carry here, so the kind alone decides what
    // matches.
    ChangePopNum_(TablesOfGroup(group), itemKind, 0, fn);
}

void ItemPopControl::ChangeType(int group, std::uint16_t itemKind, std::uint16_t newItemKind) {
    ChangeType_(TablesOfGroup(group), itemKind, 0, newItemKind, 0);
}

void ItemPopControl::ReplaceEntries(int group, std::uint16_t itemKind, const Replacement& replace) {
    ReplaceEntries_(TablesOfGroup(group), itemKind, 0, replace);
}

void ItemPopControl::Remove(int group, std::uint16_t itemKind) { Remove_(TablesOfGroup(group), itemKind, 0); }

void ItemPopControl::RemoveFromFloor(int group, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                     std::uint16_t itemKind) {
    RemoveFromFloor_(TablesOfGroup(group), itemKind, 0, firstFloor, lastFloor);
}

void ItemPopControl::Reorganization() {
    MergeById_(TablesOfGroup(kAllTablesGroup), kFirstMergedKind, kLastMergedKind, [](int kind) {
        return std::pair<std::uint16_t, std::uint16_t>{static_cast<std::uint16_t>(kind), 0};
    });
}

bool ItemPopControl::WriteToGame(PopWriteMoment moment) {
    if (IsEmpty()) return false;
    // The merge precedes the dungeon checks, so a call that ends up answering false can still have
    // merged the tables.
    if (dirty) Reorganization();
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (dungeonType != snapshot.dungeonType) return false;
    const game::GameAddress floorLists = snapshot.dungeonSections[game::kItemTableSection];
    const game::GameAddress shopLists = snapshot.dungeonSections[game::kShopTableSection];
    if (floorLists.IsZero()) return false;
    const game::DungeonData& data = game::DungeonDataOf(snapshot.dungeonType);
    if (data.dungeonType == 0) return false;

    for (int popType = 0; popType < kPopTypeCount; ++popType) {
        const bool shop = popType >= game::kFirstShopPopType;
        // Without section 6's address a shop list's offset would be taken
        // as an address of its own.
        if (shop && shopLists.IsZero()) continue;
        // forceEmpty covers pop types 0 to 2 only; the size test in front keeps higher types from
        // indexing past it.
        const bool forced = popType < static_cast<int>(forceEmpty.size()) && forceEmpty[static_cast<std::size_t>(popType)];
        const PopTable* table = GetTable(popType);
        // Pop type 13 drops out here, having no table. An empty table leaves the game's own list
        // alone unless the type is forced.
        if (table == nullptr || (!forced && table->empty())) continue;
        data.ItemTableSlots(popType, slots_);
        for (const game::ItemTableSlot& slot : slots_) {
            // Tested before the cast, which would turn a negative count into a huge capacity.
            if (slot.rowCount <= 0) continue;
            const auto capacity = static_cast<std::size_t>(slot.rowCount);
            const game::GameAddress address = (shop ? shopLists : floorLists) + slot.offset;
            buffer_.clear();
            std::size_t rows = 0;
            // A forced type or a mode other than 0 leaves rows at 0, which WriteSlot_ turns into
            // an empty list.
            if (!forced && mode == 0) rows = BuildRows_(*table, capacity, moment);
            // No rows outside a floor start means the list stays as it is. At a floor start the
            // same result is written, so a table with entries but none for this floor empties the
            // list.
            if (rows == 0 && !forced && moment != PopWriteMoment::kFloorStart) continue;
            WriteSlot_(address, rows, capacity);
        }
    }
    return true;
}

std::size_t ItemPopControl::BuildRows_(const PopTable& table, std::size_t capacity, PopWriteMoment moment) {
    const std::uint32_t floor = game::TheGameSnapshot().floorIndex;
    valid_.clear();
    for (const PopData& entry : table) {
        // valid_ holds pointers into the table, so the table must not change until the rows are
        // built.
        if (entry.IsOnFloor(floor)) valid_.push_back(&entry);
    }
    // With 12 valid entries and room for 10 the groups are picked anew on each call; with 10 or
    // fewer every entry gets its own row.
    if (valid_.size() > capacity) {
        std::sort(valid_.begin(), valid_.end(),
                  [](const PopData* a, const PopData* b) { return a->popNumber < b->popNumber; });
        PickByGroups(valid_, capacity, picks_);
        for (const GroupPick& pick : picks_) {
            AppendRow(buffer_, static_cast<std::uint16_t>(pick.groupWeight), pick.entry->id);
        }
        return picks_.size();
    }
    // A table that fits gives the same rows for the whole floor; answering 0 makes WriteToGame
    // skip the list between floor starts.
    if (moment != PopWriteMoment::kFloorStart) return 0;
    for (const PopData* entry : valid_) AppendRow(buffer_, entry->popNumber, entry->id);
    return valid_.size();
}

void ItemPopControl::WriteSlot_(game::GameAddress address, std::size_t rows, std::size_t capacity) {
    // Seven rows in a list of ten are followed by one row of end marks, and the last two rows keep
    // their old bytes. A full list gets no mark, which would land behind its last row.
    if (rows < capacity) buffer_.insert(buffer_.end(), kRowSize, kEndMarkByte);
    game::WriteGameMemory(address, buffer_.data(), static_cast<std::uint32_t>(buffer_.size()));
}

}  // namespace hack
