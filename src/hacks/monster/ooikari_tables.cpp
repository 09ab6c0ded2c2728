#include "hacks/monster/ooikari.h"

namespace hacks {

void VeyraHackOoikari::SetMonsterPopControlData() { hack::VeyraHackNormalHackBase::SetMonsterPopControlData(); }
void VeyraHackOoikari::SetTrapPopControlData() { hack::VeyraHackNormalHackBase::SetTrapPopControlData(); }
void VeyraHackOoikari::SetItemPopControlData() { hack::VeyraHackNormalHackBase::SetItemPopControlData(); }
void VeyraHackOoikari::SetMonsterHousePopData() { hack::VeyraHackNormalHackBase::SetMonsterHousePopData(); }
void VeyraHackOoikari::InitTokushuGouseiTable() { hack::VeyraHackNormalHackBase::InitTokushuGouseiTable(); }
void VeyraHackOoikari::EditItemPopTables_() {}

}  // namespace hacks
