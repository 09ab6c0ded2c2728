#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Stub.
void VeyraHackMonsterPlusAllstar::SetMonsterPopControlData() {}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
