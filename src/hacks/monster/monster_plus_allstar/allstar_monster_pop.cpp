#include "hacks/monster/monster_plus_allstar/allstar_monster_pop.h"

#include "game/records/monster.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace {

// One entry per row, in row order, as MonsterPopControl::AddRows appends
// them, without building its row arrays each turn.
void AppendRows(hack::MonsterPopControl& monsters, std::span<const AllstarMonsterRow> rows) {
    monsters.table.reserve(rows.size());
    for (const AllstarMonsterRow& row : rows) {
        monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.weight, game::Monster(int{row.typeId}), 0);
    }
}

}  // namespace

// Runs at floor starts and on every new turn, so the table follows the
// golden room's state.
void VeyraHackMonsterPlusAllstar::SetMonsterPopControlData() {
    hacks::ResetAndEnable(monsterPop);
    AppendRows(monsterPop, IsTreasureFloor() ? TreasureFloorMonsterRows() : NormalMonsterRows());
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
