#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {

VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertHaveItem(ObjView, GameAddress) { return 0; }
void VeyraHackKobamidani::Cds1Veyra() {}
int VeyraHackKobamidani::SetWeaponShieldData(ObjView, ItemVisit) { return 0; }

}  // namespace hacks
