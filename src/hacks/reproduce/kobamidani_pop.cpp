#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {

void VeyraHackKobamidani::SetMonsterPopControlData() {}
void VeyraHackKobamidani::SetTrapPopControlData() {}
void VeyraHackKobamidani::SetMonsterHousePopData() {}
void VeyraHackKobamidani::Cds1House() {}
void VeyraHackKobamidani30::SetMonsterPopControlData() {}

}  // namespace hacks
