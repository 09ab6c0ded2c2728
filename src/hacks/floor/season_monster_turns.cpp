// Season: the monsters on the floor, every tick and every new turn.

#include "hacks/floor/season.h"

namespace hacks {

VeyraHackSeason::Mask VeyraHackSeason::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

}  // namespace hacks
