#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}
hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme2::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}
hack::VeyraHack::Mask VeyraHackMonsterPlusExtremeInsane::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

}  // namespace hacks
