#include "hacks/floor/meien1_10.h"

namespace hacks {

VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertMonster(ObjView, ObjExtView, GameAddress) { return 0; }

}  // namespace hacks
