/*
 * Builds the "Monster" part of the hack menu from two constant row tables. A row opens a submenu,
 * offers one hack class as an entry, or closes the submenu opened last, so the nesting of the menu
 * is nothing but the order of the rows. InitCtrlMonster writes the rows into the caller's table
 * and moves the shared index along: first the standing rows, then on 1 April an extra group, then
 * the closer of the whole category. The hack classes appear here only as template arguments of the
 * rows.
 */
#include "hacks/monster/init_ctrl_monster.h"

#include "hacks/monster/change_move_child_tank.h"
#include "hacks/monster/change_move_pakorepu.h"
#include "hacks/monster/change_move_polygon.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "hacks/monster/char_senyou.h"
#include "hacks/monster/chest.h"
#include "hacks/monster/chintara.h"
#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"
#include "hacks/monster/crossing_ghosts.h"
#include "hacks/monster/crossing_monsters.h"
#include "hacks/monster/crossing_monsters2.h"
#include "hacks/monster/devil_kangaroo.h"
#include "hacks/monster/fish.h"
#include "hacks/monster/floor_enemy.h"
#include "hacks/monster/frog.h"
#include "hacks/monster/gold_rush.h"
#include "hacks/monster/hatred.h"
#include "hacks/monster/himitsu_no_hanazono.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"
#include "hacks/monster/mad_monster.h"
#include "hacks/monster/mad_monster2.h"
#include "hacks/monster/monster_chaos.h"
#include "hacks/monster/monster_division.h"
#include "hacks/monster/monster_division2.h"
#include "hacks/monster/monster_house.h"
#include "hacks/monster/monster_one_kind.h"
#include "hacks/monster/monsterplus/monster_plus2020.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "hacks/monster/monsterplus/monster_plus_inferno.h"
#include "hacks/monster/monsterplus/monster_plus_inferno2.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard2.h"
#include "hacks/monster/monster_stick.h"
#include "hacks/monster/monsterplus/monster_plus.h"
#include "hacks/monster/monsterplus/monster_plus2.h"
#include "hacks/monster/monsterplus/monster_plus_easy.h"
#include "hacks/monster/monsterplus/monster_plus_hard.h"
#include "hacks/monster/monsterplus/monster_plus_hard2.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "hacks/monster/onigiri.h"
#include "hacks/monster/ooikari.h"
#include "hacks/monster/ooikari_basic.h"
#include "hacks/monster/ooikari_easy.h"
#include "hacks/monster/reflect.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/special_floor.h"
#include "hacks/monster/sudden_death100.h"
#include "hacks/monster/sudden_death50.h"
#include "hacks/monster/sudden_death80.h"
#include "hacks/monster/tanren.h"
#include "hacks/monster/tiger_uhorn.h"
#include "hacks/monster/yaruka_yarareruka.h"
#include "hacks/monster/ooikari_nightmare_mpx.h"

namespace hacks {

namespace {

// Nine rows open a menu and eight close one: the row that opens "Monster" itself has no partner
// here, because InitCtrlMonster writes that closer after the rows of 1 April. A closer added at
// the end of this table would put the April group outside "Monster" and leave one closer too many.
// A new submenu needs both its opening and its closing row; with the closing row forgotten,
// everything after it would sink one level deeper. A new leaf also needs the header of its class
// in the include list.
constexpr hack::HackMenuRow kMonster[] = {
    hack::MenuOpen("Monster"),
    hack::MenuOpen("MonsterPlus"),
    hack::MenuLeaf<VeyraHackMonsterPlus>(),
    hack::MenuLeaf<VeyraHackMonsterPlusEasy>(),
    hack::MenuLeaf<VeyraHackMonsterPlus2>(),
    hack::MenuLeaf<VeyraHackMonsterPlusHard>(),
    hack::MenuLeaf<VeyraHackMonsterPlusHard2>(),
    hack::MenuLeaf<VeyraHackMonsterPlusVeryHard>(),
    hack::MenuLeaf<VeyraHackMonsterPlusVeryHard2>(),
    hack::MenuLeaf<VeyraHackMonsterPlusInferno>(),
    hack::MenuLeaf<VeyraHackMonsterPlusInferno2>(),
    hack::MenuLeaf<VeyraHackShinsouMPI>(),
    hack::MenuLeaf<VeyraHackShinsouMPIEasy>(),
    hack::MenuLeaf<VeyraHackShinsouMPIHard>(),
    hack::MenuLeaf<VeyraHackSMPIH106F>(),
    hack::MenuLeaf<VeyraHackMonsterPlusExtreme>(),
    hack::MenuLeaf<VeyraHackMonsterPlusExtreme2>(),
    hack::MenuLeaf<VeyraHackMonsterPlusExtremeInsane>(),
    hack::MenuLeaf<VeyraHackMonsterPlus2020>(),
    hack::MenuLeaf<NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar>(),
    hack::MenuClose(),
    hack::MenuOpen("IttidannketuHard"),
    hack::MenuLeaf<VeyraHackIttidannketuHard>(),
    hack::MenuLeaf<VeyraHackIttidannketuVeryHard>(),
    hack::MenuClose(),
    hack::MenuOpen("ChouhiHard"),
    hack::MenuLeaf<VeyraHackChouhiHard>(),
    hack::MenuLeaf<VeyraHackChouhiHard2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackSpecialFloor>(),
    hack::MenuLeaf<VeyraHackDevilKangaroo>(),
    hack::MenuLeaf<VeyraHackFloorEnemy>(),
    hack::MenuOpen("MonsterDivision"),
    hack::MenuLeaf<VeyraHackMonsterDivision>(),
    hack::MenuLeaf<VeyraHackMonsterDivision2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackHimitsuNoHanazono>(),
    hack::MenuLeaf<VeyraHackCharSenyou>(),
    hack::MenuLeaf<VeyraHackMonsterStick>(),
    hack::MenuOpen("ChangeMove"),
    hack::MenuLeaf<VeyraHackChangeMovePolygon>(),
    hack::MenuLeaf<VeyraHackChangeMoveChildTank>(),
    hack::MenuLeaf<VeyraHackChangeMovePakorepu>(),
    hack::MenuClose(),
    hack::MenuOpen("SuddenDeath"),
    hack::MenuLeaf<VeyraHackSuddenDeath100>(),
    hack::MenuLeaf<VeyraHackSuddenDeath80>(),
    hack::MenuLeaf<VeyraHackSuddenDeath50>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackTanren>(),
    hack::MenuLeaf<VeyraHackMonsterHouse>(),
    hack::MenuOpen("Ooikari"),
    hack::MenuLeaf<VeyraHackOoikari>(),
    hack::MenuLeaf<VeyraHackOoikariEasy>(),
    hack::MenuLeaf<VeyraHackOoikariBasic>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackFish>(),
    hack::MenuLeaf<VeyraHackGoldRush>(),
    hack::MenuLeaf<VeyraHackTigerUhorn>(),
    hack::MenuLeaf<VeyraHackChintara>(),
    hack::MenuLeaf<VeyraHackOnigiri>(),
    hack::MenuOpen("MadMonster"),
    hack::MenuLeaf<VeyraHackMadMonster>(),
    hack::MenuLeaf<VeyraHackMadMonster2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackReflect>(),
    hack::MenuLeaf<VeyraHackMonsterChaos>(),
    hack::MenuLeaf<VeyraHackFrog>(),
    hack::MenuLeaf<VeyraHackChaoticMP>(),
    hack::MenuLeaf<VeyraHackCrossingMonsters>(),
    hack::MenuLeaf<VeyraHackCrossingMonsters2>(),
    hack::MenuLeaf<VeyraHackCrossingGhosts>(),
    hack::MenuLeaf<VeyraHackMonsterOneKind>(),
    hack::MenuLeaf<VeyraHackChest>(),
    hack::MenuLeaf<VeyraHackHatred>(),
    hack::MenuLeaf<VeyraHackYarukaYarareruka>(),
};

// The last contents of "Monster" on 1 April.
constexpr hack::HackMenuRow kAprilFirstGroup[] = {
    hack::MenuOpen("OoikariNightmareMPX"),
    hack::MenuLeaf<VeyraHackOoikariNightmareMPX>(),
    hack::MenuLeaf<VeyraHackOoikariNightmareMPXEasy>(),
    hack::MenuClose(),
};

}  // namespace

// The index is taken by reference and ends up behind the last row written, so the caller can go on
// with the next category from there. The table must have room for the standing rows, the April
// rows and the closer; no bound is checked in this function.
void InitCtrlMonster(hack::HackTable table, int& index, hack::MenuDay day) {
    // The standing rows go first, since their first row opens the category that the later calls
    // write into.
    hack::WriteHackMenuRows(table, index, kMonster);
    // At this point only "Monster" is still open, so the group becomes its last submenu, behind
    // the YarukaYarareruka entry. On any other day nothing is written and the index stays, so the
    // closer follows the standing rows directly.
    if (day == hack::MenuDay::kAprilFirst) hack::WriteHackMenuRows(table, index, kAprilFirstGroup);
    // This one closer matches the first row of kMonster on both paths, because the April group
    // opens and closes its own submenu. Without it the next category would end up inside
    // "Monster".
    hack::WriteMenuCloser(index);
}

}  // namespace hacks
