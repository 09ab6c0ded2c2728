#include "hacks/limit/speed_and_limit.h"

namespace hacks {

void VeyraHackSpeedAndLimit::OnFloorStart() {}
void VeyraHackSpeedAndLimit::Cds1Veyra() {}
void VeyraHackSpeedAndLimit::Cds1Item() {}
void VeyraHackSpeedAndLimit::Cds1Map() {}
void VeyraHackSpeedAndLimit::Cds1MonsterStatus() {}
void VeyraHackSpeedAndLimit::SetTrapPopControlData() {}
void VeyraHackSpeedAndLimit::SetItemPopControlData() {}

}  // namespace hacks
