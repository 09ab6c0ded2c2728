#include "hacks/limit/over_kill.h"

namespace hacks {

void VeyraHackOverKill::SetItemRates() {}
void VeyraHackOverKill::PatchGameScripts() {}
void VeyraHackOverKill::SetErekiBoxValues(std::uint16_t) {}
void VeyraHackOverKill::SetLayoutWords(std::uint16_t, std::uint16_t) {}
void VeyraHackOverKill::ChangeMonsterStatusTable() {}
void VeyraHackOverKill::Cds1Item() {}
void VeyraHackOverKill::Cds1Map() {}
void VeyraHackOverKill::Cds1MonsterStatus() {}
void VeyraHackOverKill::Cds1MonsterAttack() {}

}  // namespace hacks
