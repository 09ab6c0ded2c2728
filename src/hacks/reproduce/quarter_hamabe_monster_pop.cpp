// The monster tables of the QuarterHamabe chain.

#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

void VeyraHackQuarterHamabe::SetMonsterPopControlData() { hack::VeyraHackNormalHackBase::SetMonsterPopControlData(); }

void VeyraHackQuarterHamabeHard::SetMonsterPopControlData() { hack::VeyraHackNormalHackBase::SetMonsterPopControlData(); }

void VeyraHackQHFrightNight::SetMonsterPopControlData() { hack::VeyraHackNormalHackBase::SetMonsterPopControlData(); }

}  // namespace hacks
