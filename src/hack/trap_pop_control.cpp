/*
 * Gives the shared floor table of FloorPopControl its trap form. kTrapRows tells the base where
 * the trap rows, their count and their weight total lie, and the public methods pass 0 for the
 * level and extra values that traps do not use. BuildRows_ turns the collected entries into rows,
 * through RowsOfEntries_ or by groups.
 */
#include "hack/trap_pop_control.h"

#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"

namespace hack {

namespace {

constexpr FloorPopTarget kTrapRows{game::kTrapRowSection, FloorPopRowLayout::kTrap, &game::DungeonData::trapRows,
                                   &game::DungeonData::trapRowCount, game::DungeonStateRecord::kTrapPopTotal};

constexpr int kFirstMergedKind = 1;
constexpr int kLastMergedKind = 39;

}  // namespace

TrapPopControl::TrapPopControl() : FloorPopControl(kTrapRows) {}

void TrapPopControl::AddOnFloorsWithPopNum(std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t popNumber,
                                           std::uint16_t trapKind) {
    AddEntry(0, firstFloor, lastFloor, popNumber, trapKind, 0, 0);
}

void TrapPopControl::AddRows(const Data::Array<Data::Array<int>>& rows) {
    for (const Data::Array<int>& row : rows) {
        // A row carries the kind first but the call takes it last: {12, 3, 9, 40} becomes floors 3
        // to 9, pop number 40, kind 12.
        if (row.size() != 4) continue;
        AddOnFloorsWithPopNum(static_cast<std::uint16_t>(row[1]), static_cast<std::uint16_t>(row[2]),
                              static_cast<std::uint16_t>(row[3]), static_cast<std::uint16_t>(row[0]));
    }
}

void TrapPopControl::ChangePopNum(std::uint16_t trapKind, const PopNumberFunction& fn) {
    ChangePopNum_({0}, trapKind, 0, fn);
}

void TrapPopControl::ChangeType(std::uint16_t trapKind, std::uint16_t newTrapKind) {
    ChangeType_({0}, trapKind, 0, newTrapKind, 0);
}

void TrapPopControl::Remove(std::uint16_t trapKind) { Remove_({0}, trapKind, 0); }

void TrapPopControl::RemoveFromFloor(std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t trapKind) {
    RemoveFromFloor_({0}, trapKind, 0, firstFloor, lastFloor);
}

void TrapPopControl::Reorganization() {
    MergeById_({0}, kFirstMergedKind, kLastMergedKind,
               [](int kind) { return std::pair<std::uint16_t, std::uint16_t>{static_cast<std::uint16_t>(kind), 0}; });
}

void TrapPopControl::BuildRows_(std::size_t capacity, PopWriteMoment moment) {
    // A new-turn write also needs the table enabled; at other moments the mode alone decides.
    if (mode != 0 || (moment == PopWriteMoment::kNewTurn && !enabled)) return;
    const Selection selection = SelectionFor_(capacity);
    CollectEntries_(selection, std::nullopt);
    // The comparison is strict: unless the whole table is selected, a capacity of 20 sends 19
    // entries to RowsOfEntries_, while 20 already go by groups.
    if (selection == Selection::kWholeTable || entries_.size() < capacity) {
        RowsOfEntries_(capacity);
    } else {
        PickByGroups(entries_, capacity, rows_);
    }
}

}  // namespace hack
