// The family's monster rules.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

namespace hacks {

// There is no branch on difficulty here: Variant() is passed down and selects the experience
// values, the chance column and the counter's first floor.
hack::VeyraHack::Mask VeyraHackShinsouMPI::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return shinsou_mpi::ObjConvertMonsterCommon(obj, ext, objAddress, Variant());
}

// Variant() still matters on this path, although the shared rules treat kHard and k106F alike.
hack::VeyraHack::Mask VeyraHackShinsouMPIHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                 GameAddress objAddress) {
    return shinsou_mpi::ObjConvertMonsterHard(obj, ext, objAddress, Variant());
}

}  // namespace hacks
