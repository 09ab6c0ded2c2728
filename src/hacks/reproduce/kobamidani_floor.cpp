#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {

void VeyraHackKobamidani::Cds1Map() {}
void VeyraHackKobamidani::Cds1Item() {}
bool VeyraHackKobamidani::IsMapVariantFloor(std::uint32_t) { return false; }
void VeyraHackKobamidani30::Cds1Item() {}
VeyraHackKobamidani30::Mask VeyraHackKobamidani30::ObjConvertDungeonState(ObjView, GameAddress) { return 0; }

}  // namespace hacks
