// MoneyNoTora: the gitan frogs, their money routines and the monster, trap
// and house tables.

#include "hacks/shop/money_no_tora.h"

namespace hacks {

VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                   GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

void VeyraHackMoneyNoTora::Cds1MonsterSetting() { VeyraHackNormalHackBase::Cds1MonsterSetting(); }
void VeyraHackMoneyNoTora::Cds1MonsterStatus() { VeyraHackNormalHackBase::Cds1MonsterStatus(); }
void VeyraHackMoneyNoTora::Cds1MonsterAttack() { VeyraHackNormalHackBase::Cds1MonsterAttack(); }
void VeyraHackMoneyNoTora::Cds3MonsterStatus() { VeyraHackNormalHackBase::Cds3MonsterStatus(); }
void VeyraHackMoneyNoTora::Cds3MonsterAttack() { VeyraHackNormalHackBase::Cds3MonsterAttack(); }
void VeyraHackMoneyNoTora::SetMonsterPopControlData() { VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackMoneyNoTora::SetTrapPopControlData() { VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackMoneyNoTora::SetMonsterHousePopData() { VeyraHackNormalHackBase::SetMonsterHousePopData(); }

VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::GiveGitanRoutineA(ObjView) { return 0; }
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::GiveGitanRoutineB(ObjView) { return 0; }
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::GiveGitanPlain(ObjView) { return 0; }

}  // namespace hacks
