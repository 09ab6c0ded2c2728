#pragma once

// The appearance (pop) tables a hack owns: the entry type, the base of the
// four pop controls and the edit engine every change of existing entries
// goes through.
//
// The controls' public edits are thin wrappers that choose the tables:
//   void TrapPopControl::Remove(std::uint16_t kind) { Remove_({0}, kind, 0); }

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "game/records/data_array.h"

namespace hack {

// One entry of a pop table.
struct PopData {
    std::uint16_t firstFloor = 0;
    // Valid on firstFloor .. firstFloor + floorCount - 1 (16-bit arithmetic).
    std::uint16_t floorCount = 0;
    // Appearance weight.
    std::uint16_t popNumber = 0;
    // Monster kind, trap kind or item kind.
    std::uint16_t id = 0;
    // Monster level; 0 in item and trap entries.
    std::uint8_t level = 0;
    // Variant key of monster entries; 0 everywhere else.
    std::uint32_t extra = 0;

    std::uint16_t LastFloor() const { return static_cast<std::uint16_t>(firstFloor + floorCount - 1); }
    bool IsOnFloor(std::uint32_t floor) const { return firstFloor <= floor && floor <= LastFloor(); }
    bool operator==(const PopData&) const = default;
};

// Last floor 9999: to the end of the dungeon. Loaded rows ending on floor 99
// or later run to it.
inline constexpr std::uint16_t kLastFloorOfAll = 9999;
inline constexpr std::uint16_t kLoadedLastFloorToTheEnd = 99;
// A dungeon row's last floor as a loaded entry keeps it.
constexpr std::uint16_t LoadedLastFloor(std::uint16_t rowLastFloor) {
    return rowLastFloor >= kLoadedLastFloorToTheEnd ? kLastFloorOfAll : rowLastFloor;
}

// Dungeon type 23's floors 100-9999 read floor 99's rows.
inline constexpr std::uint16_t kEndlessRowsFloor = 99;

using PopTable = std::vector<PopData>;

// When a write-out runs: at a floor start, or on a new turn of the floor.
enum class PopWriteMoment : std::uint8_t { kNewTurn, kFloorStart };

// The write-outs' draws by weight. DrawByWeight: r = GetRandom mod the total
// weight, plus 1, walked down the entries in order; the first that brings it
// to 0 or below. Null when the total is 0.
const PopData* DrawByWeight(std::span<const PopData* const> entries);
// One row of a table reduced by groups: the drawn entry and its group's
// total weight.
struct GroupPick {
    const PopData* entry;
    std::uint32_t groupWeight;
};
// Reduces `valid` (in order, more than `rows` of them) to at most `rows`
// picks: `rows` consecutive groups, the first (count mod rows) of
// count / rows + 1 entries and the others of count / rows; a group that
// weighs 0 gives no pick. Fills `picks` (cleared first).
void PickByGroups(std::span<const PopData* const> valid, std::size_t rows, std::vector<GroupPick>& picks);
using PopNumberFunction = std::function<std::uint16_t(std::uint16_t)>;
// The indexes of the tables an operation works on, in order.
using PopTableIndexes = Data::Array<int>;

class PopControlBase {
public:
    PopControlBase() = default;
    PopControlBase(const PopControlBase&) = default;
    PopControlBase& operator=(const PopControlBase&) = default;
    virtual ~PopControlBase() = default;

    // The table with that index, or null (the base has none). Every operation
    // reaches tables through this and skips an index without table.
    virtual PopTable* GetTable(int tableIndex);

    // Appends one entry (floorCount = lastFloor - firstFloor + 1) and sets
    // dirty; nothing when the table does not exist.
    void AddEntry(int table, std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t popNumber,
                  std::uint16_t id, std::uint8_t level, std::uint32_t extra);
    // Entries ending on oldLastFloor and starting at most on newLastFloor end
    // on newLastFloor instead (16-bit arithmetic: a smaller one shortens
    // them). Sets dirty.
    void ExtendFloors(const PopTableIndexes& tables, int oldLastFloor, int newLastFloor);
    // An id drawn by weight among the entries valid on this tick's floor
    // number; 0 when none is valid or all weigh 0.
    static std::uint16_t PickIdForFloor(const PopTable& table);
    // Valid on this tick's floor number; in dungeon type 23 floors 100 and
    // deeper test floor 99.
    static bool IsValidOnFloor(std::uint16_t firstFloor, std::uint16_t floorCount);
    // deepFloors is set and this tick is on floors 100-9999 of dungeon type
    // 23: the floor itself is tested, and its entries go out as floor 99's.
    bool OnDeepFloor() const;
    // The floor number the write-outs test entries against: IsValidOnFloor's,
    // but this tick's own on a deep floor.
    std::uint32_t TestedFloor() const;

    // The floor of the monster control's last one-row choice.
    std::uint32_t lastChoiceFloor = 0;
    // The dungeon type the tables were filled for; 0 = not filled.
    std::uint32_t dungeonType = 0;
    // Write-out mode: 0 normal; the monster control also knows 1-5.
    std::uint32_t mode = 0;
    // Later write-outs rewrite the game's rows.
    bool enabled = false;
    // Set by every edit, cleared by the merge.
    bool dirty = false;
    // The monster and trap writers give the deeper floors of dungeon type 23
    // their own entries (OnDeepFloor).
    bool deepFloors = false;

protected:
    // The edits. An entry matches when the id is 0 or its id, and the level
    // is 0 or its level. Every edit sets dirty, whether or not anything
    // matched.
    using Replacement = std::function<Data::Array<PopData>(PopData&)>;
    // Each matching entry is replaced in place by what `replace` returns
    // (nothing deletes it).
    void ReplaceEntries_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level,
                         const Replacement& replace);
    void ChangePopNum_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level,
                       const PopNumberFunction& fn);
    void ChangeType_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level, std::uint16_t newId,
                     std::uint8_t newLevel);
    // Floors firstFloor..lastFloor cut out of each matching entry: a head and
    // a tail piece where they remain, in the entry's place.
    void RemoveFromFloor_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level,
                          std::uint16_t firstFloor, std::uint16_t lastFloor);
    void Remove_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level);

    // The merge of the write-out: clears dirty; per table, for each id of
    // firstId..lastId in order, the entries of its key (extra 0) summed per
    // floor 1-100 and rebuilt as runs of equal non-zero totals; then the
    // entries with extra not 0, unchanged. Other entries disappear.
    using MergeKey = std::function<std::pair<std::uint16_t, std::uint16_t>(int id)>;
    void MergeById_(const PopTableIndexes& tables, int firstId, int lastId, const MergeKey& keyOf);
};

}  // namespace hack
