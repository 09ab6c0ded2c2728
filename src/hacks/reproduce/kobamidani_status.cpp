#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {

void VeyraHackKobamidani::Cds1MonsterStatus() {}
void VeyraHackKobamidani::Cds1MonsterSetting() {}
void VeyraHackKobamidani::Cds3MonsterAttack() {}
void VeyraHackKobamidani30::Cds1MonsterSetting() {}

}  // namespace hacks
