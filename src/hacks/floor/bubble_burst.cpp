#include "hacks/floor/bubble_burst.h"

namespace hacks {

int VeyraHackBubbleBurstBase::ShiftEconomy(int) { return 0; }
void VeyraHackBubbleBurstBase::UpdateInfoText() {}
std::string VeyraHackBubbleBurstBase::EconomyName(int) { return {}; }

int VeyraHackBubbleBurstBase::Init() { return VeyraHackNormalHackBase::Init(); }
void VeyraHackBubbleBurstBase::OnTick() {}
VeyraHackBubbleBurstBase::Mask VeyraHackBubbleBurstBase::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) {
    return 0;
}
void VeyraHackBubbleBurstBase::Cds1Map() {}
void VeyraHackBubbleBurstBase::Cds3Veyra() {}
void VeyraHackBubbleBurstBase::Cds3Item() {}
void VeyraHackBubbleBurstBase::Cds3MonsterStatus() {}
void VeyraHackBubbleBurstBase::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }

void VeyraHackBubbleBurst::RollEconomy() {}
void VeyraHackBubbleBurst::ApplyBubbleMode() {}
void VeyraHackBubbleBurst::OnFloorStart() {}
void VeyraHackBubbleBurst::Cds1Item() {}
void VeyraHackBubbleBurst::Cds1MonsterStatus() {}
void VeyraHackBubbleBurst::Cds1MonsterAttack() {}
void VeyraHackBubbleBurst::Cds3MonsterSetting() {}
void VeyraHackBubbleBurst::SetMonsterPopControlData() { VeyraHackBubbleBurstBase::SetMonsterPopControlData(); }

void VeyraHackBubbleBurstPrototype::RollEconomy() {}
void VeyraHackBubbleBurstPrototype::ApplyBubbleMode() {}
void VeyraHackBubbleBurstPrototype::OnFloorStart() {}

}  // namespace hacks
