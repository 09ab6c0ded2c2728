#include "hacks/common/share_weapon_shield2020.h"

namespace hacks {

void VeyraHackShareWeaponShield2020::Cds1Veyra() {}
void VeyraHackShareWeaponShield2020::Cds1Higi() {}
void VeyraHackShareWeaponShield2020::Cds1Trap() {}
void VeyraHackShareWeaponShield2020::Cds1Map() {}
void VeyraHackShareWeaponShield2020::Cds1MonsterSetting() {}
void VeyraHackShareWeaponShield2020::Cds1House() {}
void VeyraHackShareWeaponShield2020::Cds2Veyra() {}
void VeyraHackShareWeaponShield2020::Cds2Item() {}
void VeyraHackShareWeaponShield2020::Cds2MonsterSetting() {}
void VeyraHackShareWeaponShield2020::Cds3Veyra() {}

}  // namespace hacks
