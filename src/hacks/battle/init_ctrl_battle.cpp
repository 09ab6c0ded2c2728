/*
 * Writes the two battle entries, framed by an open and a close row, into the menu table, moving on
 * the index shared by reference.
 */
#include "hacks/battle/init_ctrl_battle.h"

#include "hacks/battle/attack_item.h"
#include "hacks/battle/daily_dungeon.h"

namespace hacks {

namespace {

constexpr hack::HackMenuRow kBattle[] = {
    hack::MenuOpen("Battle"),
    hack::MenuLeaf<VeyraHackAttackItem>(),
    hack::MenuLeaf<VeyraHackDailyDungeon>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlBattle(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kBattle); }

}  // namespace hacks
