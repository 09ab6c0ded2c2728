#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

void VeyraHackMonsterPlusExtremeInsane::InitTokushuGouseiTable() {}

}  // namespace hacks
