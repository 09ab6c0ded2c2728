#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Stubs.
void VeyraHackMonsterPlusAllstar::Cds1Veyra() {}
void VeyraHackMonsterPlusAllstar::Cds1Higi() {}
void VeyraHackMonsterPlusAllstar::Cds1Trap() {}
void VeyraHackMonsterPlusAllstar::Cds1Item() {}
void VeyraHackMonsterPlusAllstar::Cds1Map() {}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
