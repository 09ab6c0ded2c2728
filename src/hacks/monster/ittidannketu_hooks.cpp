// The Ittidannketu hacks' custom items, per-object hooks, floor-start item,
// trap, map and monster-setting hooks, and special synthesis.

#include "hacks/monster/ittidannketu.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

void ittidannketu::SetCategoryWeights() {}

game::WriteBackMask VeyraHackIttidannketuHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                 GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}
void VeyraHackIttidannketuHard::Cds1Item() { VeyraHackNormalHackBase::Cds1Item(); }

int VeyraHackIttidannketuVeryHard::Init() { return VeyraHackNormalHackBase::Init(); }
game::WriteBackMask VeyraHackIttidannketuVeryHard::ObjConvertVeyra(ObjView obj, ObjExtView ext,
                                                                   GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}
game::WriteBackMask VeyraHackIttidannketuVeryHard::ObjConvertItem(ObjView obj, ObjExtView ext,
                                                                  GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}
game::WriteBackMask VeyraHackIttidannketuVeryHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                     GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}
void VeyraHackIttidannketuVeryHard::Cds1Trap() { VeyraHackNormalHackBase::Cds1Trap(); }
void VeyraHackIttidannketuVeryHard::Cds1Item() { VeyraHackNormalHackBase::Cds1Item(); }
void VeyraHackIttidannketuVeryHard::Cds1Map() { VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackIttidannketuVeryHard::Cds1MonsterSetting() { VeyraHackNormalHackBase::Cds1MonsterSetting(); }
void VeyraHackIttidannketuVeryHard::InitTokushuGouseiTable() { VeyraHackNormalHackBase::InitTokushuGouseiTable(); }

}  // namespace hacks
