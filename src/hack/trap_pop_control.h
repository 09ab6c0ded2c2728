#pragma once

// A hack's trap appearance table and its write-out into the current dungeon
// block (section 12, weight total at dungeon state +438). Entries: id = trap
// kind, level and extra 0.
//
//   control.LoadDefault(type);
//   control.ChangeType(12, 15);
//   control.WriteToGame(PopWriteMoment::kFloorStart);

#include <cstdint>

#include "game/records/data_array.h"
#include "hack/floor_pop_control.h"
#include "hack/pop_control.h"

namespace hack {

class TrapPopControl : public FloorPopControl {
public:
    TrapPopControl();

    void AddOnFloorsWithPopNum(std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t popNumber,
                               std::uint16_t trapKind);
    // Rows of exactly four values {trap kind, first floor, last floor, pop
    // number}; other rows are ignored.
    void AddRows(const Data::Array<Data::Array<int>>& rows);
    // Trap kind 0 matches every entry.
    void ChangePopNum(std::uint16_t trapKind, const PopNumberFunction& fn);
    void ChangeType(std::uint16_t trapKind, std::uint16_t newTrapKind);
    void Remove(std::uint16_t trapKind);
    void RemoveFromFloor(std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t trapKind);

    // The merge by trap kinds 1-39.
    void Reorganization() override;

private:
    // Mode 0 only. A table larger than the capacity with at least as many
    // entries valid on the floor is reduced by groups, each row carrying its
    // group's total weight.
    void BuildRows_(std::size_t capacity, PopWriteMoment moment) override;
};

}  // namespace hack
