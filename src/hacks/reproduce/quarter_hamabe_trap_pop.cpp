// The trap and monster-house tables of the QuarterHamabe chain.

#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

void VeyraHackQuarterHamabe::SetTrapPopControlData() { hack::VeyraHackNormalHackBase::SetTrapPopControlData(); }

void VeyraHackQuarterHamabe::SetMonsterHousePopData() { hack::VeyraHackNormalHackBase::SetMonsterHousePopData(); }

void VeyraHackQuarterHamabeHard::SetTrapPopControlData() { hack::VeyraHackNormalHackBase::SetTrapPopControlData(); }

void VeyraHackQuarterHamabeHard::SetMonsterHousePopData() { hack::VeyraHackNormalHackBase::SetMonsterHousePopData(); }

void VeyraHackQHFrightNight::SetTrapPopControlData() { hack::VeyraHackNormalHackBase::SetTrapPopControlData(); }

void VeyraHackQHFrightNight::SetMonsterHousePopData() { hack::VeyraHackNormalHackBase::SetMonsterHousePopData(); }

}  // namespace hacks
