#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Stubs.
hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHack::ObjConvertVeyra(obj, ext, objAddress);
}
hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
}
hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
}
hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertHaveItem(ObjView obj, GameAddress objAddress) {
    return hack::VeyraHack::ObjConvertHaveItem(obj, objAddress);
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
