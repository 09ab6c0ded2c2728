// The Mission hack's tables: a trap-data value, the map rows of section 4
// and the item pop tables.

#include "hacks/floor/mission/mission.h"

namespace hacks {

void VeyraHackMission::Cds1Trap() {}
void VeyraHackMission::Cds1Map() {}
void VeyraHackMission::SetItemPopControlData() {}

}  // namespace hacks
