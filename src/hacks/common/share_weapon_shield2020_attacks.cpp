#include "hacks/common/share_weapon_shield2020.h"

namespace hacks {

void VeyraHackShareWeaponShield2020::Cds1MonsterAttack() {}

}  // namespace hacks
