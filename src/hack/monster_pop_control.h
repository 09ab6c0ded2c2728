#pragma once

// A hack's monster appearance table and its write-out into the current
// dungeon block (section 11, weight total at dungeon state +436). Entries:
// id = monster kind (family), level = its level's low 8 bits, extra = the
// variant set (0 for the base rows).
//
//   control.LoadDefault(type);
//   control.Remove(game::Monster(200, 0));          // every level of kind 200
//   control.WriteToGame(PopWriteMoment::kFloorStart);

#include <cstdint>

#include "game/records/data_array.h"
#include "game/records/monster.h"
#include "hack/floor_pop_control.h"
#include "hack/pop_control.h"

namespace hack {

// Values of `mode`.
enum MonsterPopMode : std::uint32_t {
    // The whole table.
    kMonsterPopAll = 0,
    // One entry valid on the floor, drawn by weight once per floor.
    kMonsterPopOneKind = 1,
    // Only the entries whose extra is mode - kMonsterPopVariant0 (modes 2-5).
    kMonsterPopVariant0 = 2,
    kMonsterPopVariant3 = 5,
};

class MonsterPopControl : public FloorPopControl {
public:
    MonsterPopControl();

    void AddOnFloorsWithPopNum(std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t popNumber,
                               const game::Monster& monster, std::uint32_t extra);
    // Rows of exactly four values {monster type id, first floor, last floor,
    // pop number}; an id outside the monster index table gives kind 0 level
    // 0. Other rows are ignored.
    void AddRows(const Data::Array<Data::Array<int>>& rows);
    // Kind 0 and level 0 match every kind and every level.
    void ChangePopNum(const game::Monster& monster, const PopNumberFunction& fn);
    void Remove(const game::Monster& monster);
    void RemoveFromFloor(std::uint16_t firstFloor, std::uint16_t lastFloor, const game::Monster& monster);
    // The mode from now on; a change sets `enabled`, so that the next
    // write-out writes what the new mode selects.
    void SwitchMode(MonsterPopMode newMode);

    // The merge by monster type ids 166-366, then by the levels of their
    // families that the index lacks, each a key of its own.
    void Reorganization() override;

    // The mode-1 choice for lastChoiceFloor; popNumber 0 when the floor had
    // nothing to choose.
    PopData chosenEntry;

private:
    // By mode: 0 all, 1 the chosen row, 2-5 a variant set, others none.
    void BuildRows_(std::size_t capacity, PopWriteMoment moment) override;
    void BuildAllRows_(std::size_t capacity, PopWriteMoment moment);
    void BuildChosenRow_(PopWriteMoment moment);
    void BuildVariantRows_(std::size_t capacity, std::uint32_t extra);
};

}  // namespace hack
