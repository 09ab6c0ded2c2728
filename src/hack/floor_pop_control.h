#pragma once

// What the monster and trap pop controls share: one table of floor-ranged
// entries, written into the current dungeon block as rows that carry their
// floors (a floor byte, a count byte, the pop number's low byte, the kind and,
// for monsters, the level), and the floor's weight total in the dungeon state
// record.
//
//   control.LoadDefault(type);
//   control.WriteToGame(PopWriteMoment::kFloorStart);   // BuildRows_ fills rows_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/obj_record.h"
#include "hack/pop_control.h"

namespace hack {

enum class FloorPopRowLayout : std::uint8_t {
    // floor, count, pop number, 0, kind, level
    kMonster,
    // floor, count, pop number, kind
    kTrap,
};

// Where a floor-ranged table lives in the game.
struct FloorPopTarget {
    game::DungeonSection section;
    FloorPopRowLayout layout;
    // The dungeon's own rows, and how many rows its pristine block holds.
    std::vector<game::DungeonPopRow> game::DungeonData::*dungeonRows;
    std::int32_t game::DungeonData::*capacity;
    // The floor's weight total in the dungeon state record.
    game::ObjField<std::uint16_t> weightTotal;
};

class FloorPopControl : public PopControlBase {
public:
    // The one table, whatever the index.
    PopTable* GetTable(int tableIndex) override;

    // Appends the dungeon's own rows; a last floor of 99 or more runs to
    // 9999. Nothing for a type without data.
    void LoadDefault(std::int32_t dungeonType);
    // Every entry replaced in place by what `replace` returns.
    using PopControlBase::Replacement;
    void ReplaceEveryEntry(const Replacement& replace) { ReplaceEntries_({0}, 0, 0, replace); }

    // Merges the table when it was edited, then writes the rows of `mode`
    // and the floor's weight total. No rows on a new turn while not
    // enabled: nothing written. Otherwise the rows (the end mark after fewer
    // than the dungeon's own table holds) in one write at the section's
    // start, then the weight total of the written bytes; enabled. False
    // when nothing could be done (empty table, section address 0, no
    // dungeon data, no capacity).
    bool WriteToGame(PopWriteMoment moment);
    // The merge of the table.
    virtual void Reorganization() = 0;

    PopTable table;

protected:
    explicit FloorPopControl(const FloorPopTarget& target) : target_(target) {}

    // Into rows_ (empty), at most `capacity` rows for `mode`.
    virtual void BuildRows_(std::size_t capacity, PopWriteMoment moment) = 0;

    enum class Selection : std::uint8_t { kWholeTable, kValidOnFloor };
    // Every entry when the whole table fits the capacity, else those valid
    // on the floor.
    Selection SelectionFor_(std::size_t capacity) const;
    // Into entries_, in table order: the selected entries (of that extra,
    // when given).
    void CollectEntries_(Selection selection, std::optional<std::uint32_t> extra);
    // rows_ = the first `capacity` of entries_, each with its own pop number.
    void RowsOfEntries_(std::size_t capacity);

    // Scratch of the write-out, reused from one write to the next.
    std::vector<const PopData*> entries_;
    std::vector<GroupPick> rows_;

private:
    // The row capacity in the current dungeon; 0 when the section's address
    // is 0 or the dungeon type has no data.
    std::size_t Capacity_() const;
    bool WriteRows_(std::size_t capacity, PopWriteMoment moment);

    FloorPopTarget target_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace hack
