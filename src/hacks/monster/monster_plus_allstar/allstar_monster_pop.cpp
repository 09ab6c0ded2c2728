#include "hacks/monster/monster_plus_allstar/allstar_monster_pop.h"

#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Runs at floor starts and on every new turn, so the table follows the
// golden room's state.
void VeyraHackMonsterPlusAllstar::SetMonsterPopControlData() {
    hacks::ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, IsTreasureFloor() ? TreasureFloorMonsterRows() : NormalMonsterRows());
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
