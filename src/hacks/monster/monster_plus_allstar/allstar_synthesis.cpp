#include "hacks/monster/monster_plus_allstar/allstar_synthesis.h"

#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Stubs.
void SetNewStaffNumber(game::ObjView) {}
void VeyraHackMonsterPlusAllstar::InitTokushuGouseiTable() {}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
