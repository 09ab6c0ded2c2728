#pragma once

// The ShinsouMPI family's monster statuses and drops at a floor start, into
// the hack's status store. The floor is the floor number.
//
//   ChangeShinsouMPIStatuses(monsterStatus);               // Cds1MonsterStatus
//   ChangeShinsouMPIDrops(monsterStatus, SmpiVariant::kEasy);  // then the drop slot

#include "hack/monster_status_control.h"
#include "hacks/monster/shinsou_mpi/smpi_variant.h"

namespace hacks::shinsou_mpi {

// Types 171 and 173 (from floor 66) carry gitan routines and borrow type
// 200's routine word 0; type 268 borrows type 200's routines; then the sleep
// bytes by floor. Each of the three is stored from its pristine status.
void ChangeShinsouMPIStatuses(hack::MonsterStatusControl& store);

// The drop item and rate of about thirty types by floor band: Easy's list,
// or for the other variants Normal's, which also sets types 188, 189, 274
// and 282.
void ChangeShinsouMPIDrops(hack::MonsterStatusControl& store, SmpiVariant variant);

}  // namespace hacks::shinsou_mpi
