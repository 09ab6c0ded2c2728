#pragma once

// Floor-start bodies that several MonsterPlus hacks share: their drops and
// their trap table.

#include "hack/monster_status_control.h"
#include "hack/trap_pop_control.h"

namespace hacks::monsterplus {

// hack::ChangeInfernoMonsters, then the Inferno drops.
void ChangeInfernoMonstersAndDrops(hack::MonsterStatusControl& statuses);
// Type 296 drops item 180 at rate 16, type 297 item 167 at rate 8.
void SetVeryHardDrops(hack::MonsterStatusControl& statuses);
// The same with item 161 for type 297.
void SetVeryHard2Drops(hack::MonsterStatusControl& statuses);
// The dungeon's own traps reweighted, eleven kinds at half, one and a half or
// twice their pop number.
void SetTrapPopDataVeryHard(hack::TrapPopControl& traps);

}  // namespace hacks::monsterplus
