#include "hacks/limit/over_kill_hard.h"

namespace hacks {

VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ObjConvertMonster(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ChangeRingDurability(ObjView, RingRefresh) { return 0; }
int VeyraHackOverKillHard::AddHaveItem() { return 1; }

}  // namespace hacks
