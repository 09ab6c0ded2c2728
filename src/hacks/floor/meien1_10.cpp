#include "hacks/floor/meien1_10.h"

namespace hacks {

int VeyraHackMeien1_10::Init() { return 0; }
VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertTrap(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertDungeonState(ObjView, GameAddress) { return 0; }
void VeyraHackMeien1_10::Cds1Trap() {}
void VeyraHackMeien1_10::Cds1Map() {}
void VeyraHackMeien1_10::Cds1MonsterStatus() {}
void VeyraHackMeien1_10::Cds3MonsterAttack() {}
void VeyraHackMeien1_10::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackMeien1_10::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackMeien1_10::InitTokushuGouseiTable() {}

}  // namespace hacks
