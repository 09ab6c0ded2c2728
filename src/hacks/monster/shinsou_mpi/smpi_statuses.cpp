// The family's monster statuses and drops.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_status_rules.h"

namespace hacks {

void VeyraHackShinsouMPI::Cds1MonsterStatus() {
    shinsou_mpi::ChangeShinsouMPIStatuses(monsterStatus);
    Cds1MonsterStatusDrop();
}

void VeyraHackShinsouMPI::Cds1MonsterStatusDrop() { shinsou_mpi::ChangeShinsouMPIDrops(monsterStatus, Variant()); }

}  // namespace hacks
