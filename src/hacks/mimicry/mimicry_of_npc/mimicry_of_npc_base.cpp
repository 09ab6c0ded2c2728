#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc_base.h"

namespace hacks {

hack::VeyraHack::Mask VeyraHackMimicryOfNpc::ObjConvertVeyraMimicry(ObjView, ObjExtView, GameAddress) { return {}; }
hack::VeyraHack::Mask VeyraHackMimicryOfNpc::ObjConvertItemMimicry(ObjView, ObjExtView, GameAddress) { return {}; }
hack::VeyraHack::Mask VeyraHackMimicryOfNpc::ObjConvertMonsterMimicry(ObjView, ObjExtView, GameAddress) { return {}; }
void VeyraHackMimicryOfNpc::Cds1Trap() {}
void VeyraHackMimicryOfNpc::SetTrapPopControlData() {}

hack::VeyraHack::Mask VeyraHackMimicryOfNpcEasy::ObjConvertItemMimicry(ObjView, ObjExtView, GameAddress) { return {}; }
hack::VeyraHack::Mask VeyraHackMimicryOfNpcEasy::ObjConvertMonsterMimicry(ObjView, ObjExtView, GameAddress) {
    return {};
}
void VeyraHackMimicryOfNpcEasy::Cds1Trap() { hack::VeyraHackNormalHackBase::Cds1Trap(); }
void VeyraHackMimicryOfNpcEasy::SetTrapPopControlData() {}

hack::VeyraHack::Mask VeyraHackMimicryOfNpcHard::ObjConvertItemMimicry(ObjView, ObjExtView, GameAddress) { return {}; }
hack::VeyraHack::Mask VeyraHackMimicryOfNpcHard::ObjConvertMonsterMimicry(ObjView, ObjExtView, GameAddress) {
    return {};
}

}  // namespace hacks
