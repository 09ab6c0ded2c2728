#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Stubs.
void VeyraHackMonsterPlusAllstar::Cds1MonsterSetting() {}
void VeyraHackMonsterPlusAllstar::Cds1MonsterAttack() {}
void VeyraHackMonsterPlusAllstar::Cds1House() {}
void VeyraHackMonsterPlusAllstar::Cds2MonsterAttack() {}
void VeyraHackMonsterPlusAllstar::Cds2Text() {}
void VeyraHackMonsterPlusAllstar::Cds3Veyra() {}
void VeyraHackMonsterPlusAllstar::Cds3Item() {}
void VeyraHackMonsterPlusAllstar::Cds3MonsterSetting() {}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
