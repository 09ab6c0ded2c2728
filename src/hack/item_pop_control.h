#pragma once

// A hack's item appearance tables: one per item pop type of the game (floor
// tables of categories 0-14, the normal shop 15, the category shops 16-27;
// pop type 13 has none), and their write-out into the current dungeon block.
//
// Edits address item pop groups (game::ExpandItemPopTypes): 101 all tables,
// 102 the floor tables, 103 the shops, 104 the normal shop, 105 the category
// shops, 106-120 one category's floor table, the normal shop and its shop;
// any other code the single pop type.
//
//   control.Clear();
//   control.LoadDefault(type);
//   control.Remove(113, 203);                   // scroll floor table and shops
//   control.AddOnFloorsWithPopNums(101, 1, 9999, {10}, 5);

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/records/data_array.h"
#include "hack/pop_control.h"

namespace hack {

class ItemPopControl : public PopControlBase {
public:
    static constexpr int kPopTypeCount = 28;
    static constexpr int kTableCount = 27;

    // Pop types 0-12 and 14-27; null for any other index.
    PopTable* GetTable(int popType) override;
    const PopTable* GetTable(int popType) const;

    // lastChoiceFloor, dungeonType and mode to 0 and every table emptied;
    // enabled, dirty and forceEmpty stay.
    void Clear();
    // No table holds an entry.
    bool IsEmpty() const;
    // Appends the dungeon's own item rows of every pop type (nothing for a
    // type without a dungeon); a row ending on floor 99 or later runs to 9999.
    void LoadDefault(std::int32_t type);
    // The same for one pop type, into the table of `targetPopType` (its own
    // when -1).
    void LoadDefaultTable(std::int32_t type, int popType, int targetPopType = -1);

    // Appends to one table (pop type); nothing for a pop type without table.
    void AddWithPopNum(int popType, std::uint16_t popNumber, std::uint16_t itemKind);
    void AddOnFloorsWithPopNum(int popType, std::uint16_t firstFloor, std::uint16_t lastFloor,
                               std::uint16_t popNumber, std::uint16_t itemKind);
    // Appends to every table of the group: the pop type at position i of the
    // group's list takes popNumbers[i], or popNumbers[0] when the array is
    // shorter; an empty array appends nothing.
    void AddOnFloorsWithPopNums(int group, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                const Data::Array<std::uint16_t>& popNumbers, std::uint16_t itemKind);
    // With n pop types in the group's list, the pop type at position k takes
    // from every row {kind, pop number 0 .. n-1} an entry on all floors, and
    // from {kind, first floor, last floor, pop number 0 .. n-1} one on those
    // floors, with pop number k; rows of other lengths are passed over. Low
    // 16 bits of each value.
    void AddRows(int group, const Data::Array<Data::Array<int>>& rows);

    // The edits on the group's tables; item kind 0 matches every entry.
    using PopControlBase::Replacement;
    // Each matching entry replaced in place by what `replace` returns.
    void ReplaceEntries(int group, std::uint16_t itemKind, const Replacement& replace);
    void ChangePopNum(int group, std::uint16_t itemKind, const PopNumberFunction& fn);
    void ChangeType(int group, std::uint16_t itemKind, std::uint16_t newItemKind);
    void Remove(int group, std::uint16_t itemKind);
    void RemoveFromFloor(int group, std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t itemKind);

    // The merge of every table over item kinds 1-639.
    void Reorganization();
    // Writes every table into its lists of the current dungeon block (the
    // merge first when dirty): the rows valid on this tick's floor number; a
    // table that fits is written at a floor start only, one reduced by
    // groups at every call; a forced pop type as an empty list. Shop lists
    // need section 6's address. False when nothing could be done: empty
    // tables, tables of another dungeon type, section 2's address 0 or no
    // dungeon data.
    bool WriteToGame(PopWriteMoment moment);

    // Pop types 0, 1 and 2 written as empty lists whatever their tables hold.
    std::array<bool, 3> forceEmpty{};

private:
    // Builds into buffer_ the rows of one list of `capacity` rows: more valid
    // entries than rows are sorted by pop number and reduced by groups (rows
    // {group weight, drawn kind}); otherwise, at a floor start only, a row
    // per valid entry. Answers the number of rows.
    std::size_t BuildRows_(const PopTable& table, std::size_t capacity, PopWriteMoment moment);
    void WriteSlot_(game::GameAddress address, std::size_t rows, std::size_t capacity);

    std::array<PopTable, kTableCount> tables_{};
    // The write-out's working storage, kept between calls.
    std::vector<game::ItemTableSlot> slots_;
    std::vector<const PopData*> valid_;
    std::vector<GroupPick> picks_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace hack
