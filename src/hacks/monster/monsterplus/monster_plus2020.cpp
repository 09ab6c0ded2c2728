#include "hacks/monster/monsterplus/monster_plus2020.h"

namespace hacks {

void VeyraHackMonsterPlus2020::Cds1Item() {}
void VeyraHackMonsterPlus2020::SetItemPopControlData() {}

}  // namespace hacks
