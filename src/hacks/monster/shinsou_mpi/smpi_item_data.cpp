// The family's item data slots: bracelet durability, pot capacity, thrown
// counts and staff charges of new items.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

int VeyraHackShinsouMPI::SetRingData(game::ObjView, SmpiItemAge) { return 0; }
int VeyraHackShinsouMPI::SetTsuboData(game::ObjView, SmpiShopBargain) { return 0; }
void VeyraHackShinsouMPI::SetThrowData(game::ObjView) {}
void VeyraHackShinsouMPI::SetStaffData(game::ObjView, SmpiShopBargain) {}

int VeyraHackShinsouMPIEasy::SetRingData(game::ObjView item, SmpiItemAge age) {
    return VeyraHackShinsouMPI::SetRingData(item, age);
}
int VeyraHackShinsouMPIEasy::SetTsuboData(game::ObjView item, SmpiShopBargain bargain) {
    return VeyraHackShinsouMPI::SetTsuboData(item, bargain);
}
void VeyraHackShinsouMPIEasy::SetThrowData(game::ObjView item) { VeyraHackShinsouMPI::SetThrowData(item); }
void VeyraHackShinsouMPIEasy::SetStaffData(game::ObjView item, SmpiShopBargain bargain) {
    VeyraHackShinsouMPI::SetStaffData(item, bargain);
}

int VeyraHackShinsouMPIHard::SetRingData(game::ObjView item, SmpiItemAge age) {
    return VeyraHackShinsouMPI::SetRingData(item, age);
}
int VeyraHackShinsouMPIHard::SetTsuboData(game::ObjView item, SmpiShopBargain bargain) {
    return VeyraHackShinsouMPI::SetTsuboData(item, bargain);
}
void VeyraHackShinsouMPIHard::SetStaffData(game::ObjView item, SmpiShopBargain bargain) {
    VeyraHackShinsouMPI::SetStaffData(item, bargain);
}

}  // namespace hacks
