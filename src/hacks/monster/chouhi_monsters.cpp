// The Chouhi hacks' monster hooks: each monster converted once by its
// family and level.

#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"

namespace hacks {

game::WriteBackMask VeyraHackChouhiHard::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}
game::WriteBackMask VeyraHackChouhiHard2::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}
int VeyraHackChouhiHard2::ScaleOnFloors25To50(int value, int) { return value; }

}  // namespace hacks
