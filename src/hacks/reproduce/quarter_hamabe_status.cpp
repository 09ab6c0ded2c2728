// Monster status and monster settings of the QuarterHamabe chain.

#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

void VeyraHackQuarterHamabe::Cds1MonsterStatus() { hack::VeyraHackNormalHackBase::Cds1MonsterStatus(); }

void VeyraHackQuarterHamabe::Cds3MonsterSetting() { hack::VeyraHackNormalHackBase::Cds3MonsterSetting(); }

void VeyraHackQuarterHamabeHard::Cds1MonsterStatus() { hack::VeyraHackNormalHackBase::Cds1MonsterStatus(); }

void VeyraHackQuarterHamabeHard::Cds1MonsterSetting() { hack::VeyraHackNormalHackBase::Cds1MonsterSetting(); }

void VeyraHackQHFrightNight::Cds1MonsterStatus() { hack::VeyraHackNormalHackBase::Cds1MonsterStatus(); }

void VeyraHackQHFrightNight::Cds1MonsterSetting() { hack::VeyraHackNormalHackBase::Cds1MonsterSetting(); }

void VeyraHackQHFrightNight::Cds3MonsterSetting() { hack::VeyraHackNormalHackBase::Cds3MonsterSetting(); }

void VeyraHackQHFrightNight::Cds3MonsterStatus() { hack::VeyraHackNormalHackBase::Cds3MonsterStatus(); }

}  // namespace hacks
