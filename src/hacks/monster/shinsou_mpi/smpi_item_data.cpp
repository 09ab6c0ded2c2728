// The family's item data slots: bracelet durability, pot capacity, thrown
// counts and staff charges of new items.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

int VeyraHackShinsouMPI::SetRingData(game::ObjView item, shinsou_mpi::RingCheck check) {
    return shinsou_mpi::SetRingData(item, Variant(), check) ? 1 : 0;
}

void VeyraHackShinsouMPI::SetTsuboData(game::ObjView item, shinsou_mpi::ShopBargain bargain) {
    shinsou_mpi::SetTsuboData(item, Variant(), bargain);
}

void VeyraHackShinsouMPI::SetThrowData(game::ObjView item) { shinsou_mpi::SetThrowData(item, Variant()); }

void VeyraHackShinsouMPI::SetStaffData(game::ObjView item, shinsou_mpi::ShopBargain bargain) {
    shinsou_mpi::SetStaffData(item, Variant(), bargain);
}

}  // namespace hacks
