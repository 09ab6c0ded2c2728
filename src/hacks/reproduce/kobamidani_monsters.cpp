#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {

VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertMonster(ObjView, ObjExtView, GameAddress) { return 0; }

}  // namespace hacks
