// The Chouhi hacks' hero cap, item hooks, custom staffs, and floor-start
// and new-turn hooks.

#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"

namespace hacks {

game::WriteBackMask VeyraHackChouhiHard::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}
game::WriteBackMask VeyraHackChouhiHard::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}
void VeyraHackChouhiHard::Cds1Higi() { VeyraHackNormalHackBase::Cds1Higi(); }
void VeyraHackChouhiHard::Cds1Map() { VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackChouhiHard::Cds1MonsterSetting() { VeyraHackNormalHackBase::Cds1MonsterSetting(); }
void VeyraHackChouhiHard::Cds3MonsterStatus() { VeyraHackNormalHackBase::Cds3MonsterStatus(); }

int VeyraHackChouhiHard2::Init() { return VeyraHackChouhiHard::Init(); }
game::WriteBackMask VeyraHackChouhiHard2::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}
void VeyraHackChouhiHard2::Cds1Map() { VeyraHackChouhiHard::Cds1Map(); }
void VeyraHackChouhiHard2::Cds1MonsterSetting() { VeyraHackChouhiHard::Cds1MonsterSetting(); }
void VeyraHackChouhiHard2::Cds1MonsterStatus() { VeyraHackChouhiHard::Cds1MonsterStatus(); }
void VeyraHackChouhiHard2::Cds1MonsterAttack() { VeyraHackChouhiHard::Cds1MonsterAttack(); }
void VeyraHackChouhiHard2::Cds1House() { VeyraHackChouhiHard::Cds1House(); }
void VeyraHackChouhiHard2::Cds3MonsterAttack() { VeyraHackChouhiHard::Cds3MonsterAttack(); }

}  // namespace hacks
