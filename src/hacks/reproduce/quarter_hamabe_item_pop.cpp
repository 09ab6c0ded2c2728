// The item tables of the QuarterHamabe chain.

#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

void VeyraHackQuarterHamabe::SetItemPopControlData() { hack::VeyraHackNormalHackBase::SetItemPopControlData(); }

void VeyraHackQuarterHamabeHard::SetItemPopControlData() { hack::VeyraHackNormalHackBase::SetItemPopControlData(); }

void VeyraHackQHFrightNight::SetItemPopControlData() { hack::VeyraHackNormalHackBase::SetItemPopControlData(); }

}  // namespace hacks
