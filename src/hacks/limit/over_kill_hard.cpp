#include "hacks/limit/over_kill_hard.h"

namespace hacks {

int VeyraHackOverKillHard::Init() { return 0; }
std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackOverKillHard::CreateOriginalTrapNiseKaidan() { return nullptr; }
void VeyraHackOverKillHard::SetItemRates() {}
void VeyraHackOverKillHard::SetShopItemPrice(std::uint32_t, std::uint16_t, std::int32_t) {}
void VeyraHackOverKillHard::Cds1Veyra() {}
void VeyraHackOverKillHard::Cds1Trap() {}
void VeyraHackOverKillHard::Cds1Item() {}
void VeyraHackOverKillHard::Cds1Map() {}
void VeyraHackOverKillHard::Cds1MonsterSetting() {}
void VeyraHackOverKillHard::Cds1MonsterAttack() {}
void VeyraHackOverKillHard::Cds1House() {}
void VeyraHackOverKillHard::Cds3Item() {}
void VeyraHackOverKillHard::ChangeHigi() {}

}  // namespace hacks
