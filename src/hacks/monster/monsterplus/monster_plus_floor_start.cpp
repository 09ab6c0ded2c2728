/*
 * Builds the drop and trap tables that several MonsterPlus hacks share at a floor's start. Each
 * function edits the control object it is given and keeps no state of its own, so a caller may
 * combine them with further edits.
 */
#include "hacks/monster/monsterplus/monster_plus_floor_start.h"

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks::monsterplus {

namespace {

// The two drop tables differ only in the item of type 297: 167 here, 161 in the second.
constexpr RatedDrop kVeryHardDrops[] = {{296, 180, 16}, {297, 167, 8}};
constexpr RatedDrop kVeryHard2Drops[] = {{296, 180, 16}, {297, 161, 8}};

constexpr TrapPopNumChange kVeryHardTrapPopNums[] = {
    {30, PopNumPercent<50>}, {31, PopNumPercent<150>}, {6, PopNumPercent<50>},  {7, PopNumPercent<150>},
    {36, PopNumPercent<50>}, {21, PopNumPercent<150>}, {11, PopNumPercent<50>}, {34, PopNumPercent<50>},
    {29, PopNumTimes<2>},    {16, PopNumPercent<50>},  {37, PopNumPercent<150>},
};

}  // namespace

void ChangeInfernoMonstersAndDrops(hack::MonsterStatusControl& statuses) {
    hack::ChangeInfernoMonsters(statuses);
    SetInfernoDrops(statuses);
}

void SetVeryHardDrops(hack::MonsterStatusControl& statuses) { ChangeDrops(statuses, kVeryHardDrops); }

void SetVeryHard2Drops(hack::MonsterStatusControl& statuses) { ChangeDrops(statuses, kVeryHard2Drops); }

void SetTrapPopDataVeryHard(hack::TrapPopControl& traps) {
    // The defaults must come first, because the changes scale pop numbers already in the table.
    SetTrapPopDataDefault(traps);
    ChangeTrapPopNums(traps, kVeryHardTrapPopNums);
}

}  // namespace hacks::monsterplus
