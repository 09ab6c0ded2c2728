// The family's monster statuses and drops.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

void VeyraHackShinsouMPI::Cds1MonsterStatusDrop() {}

void VeyraHackShinsouMPIEasy::Cds1MonsterStatusDrop() { VeyraHackShinsouMPI::Cds1MonsterStatusDrop(); }

}  // namespace hacks
