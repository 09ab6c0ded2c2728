/*
 * Describes the "Floor" menu category as one constant table and passes it to the shared menu
 * writer. Leaf rows name a hack class as template argument, so each class's header has to be
 * included here. Open and close rows nest the leaves into submenus. InitCtrlFloor is the sole
 * entry point; the table stays private to this file.
 */
#include "hacks/floor/init_ctrl_floor.h"

#include "hacks/floor/106_floor.h"
#include "hacks/floor/bubble_burst.h"
#include "hacks/floor/floor_sugoroku.h"
#include "hacks/floor/half_floor.h"
#include "hacks/floor/judgement.h"
#include "hacks/floor/labyrinth.h"
#include "hacks/floor/meien1_10.h"
#include "hacks/floor/meien_x10.h"
#include "hacks/floor/mission/mission.h"
#include "hacks/floor/niku_no_kabe.h"
#include "hacks/floor/no_room.h"
#include "hacks/floor/one_room.h"
#include "hacks/floor/one_third_turn.h"
#include "hacks/floor/pattern_game.h"
#include "hacks/floor/proportion_to_floor.h"
#include "hacks/floor/season.h"
#include "hacks/floor/shinsou_loop.h"
#include "hacks/floor/shuffle.h"
#include "hacks/floor/stay_floor.h"
#include "hacks/floor/water_route.h"

namespace hacks {

namespace {

// Each MenuOpen needs its own MenuClose: the inner pair holds the two BubbleBurst hacks, the last
// row closes "Floor" itself. A new hack goes between the outer pair as one more leaf.
constexpr hack::HackMenuRow kFloor[] = {
    hack::MenuOpen("Floor"),
    hack::MenuLeaf<VeyraHackHalfFloor>(),
    hack::MenuLeaf<VeyraHackStayFloor>(),
    hack::MenuLeaf<VeyraHackMeien1_10>(),
    hack::MenuLeaf<VeyraHackMeienX10>(),
    hack::MenuLeaf<VeyraHack106Floor>(),
    hack::MenuLeaf<VeyraHackMission>(),
    hack::MenuLeaf<VeyraHackWaterRoute>(),
    hack::MenuLeaf<VeyraHackShuffle>(),
    hack::MenuLeaf<VeyraHackPatternGame>(),
    hack::MenuLeaf<VeyraHackLabyrinth>(),
    hack::MenuLeaf<VeyraHackShinsouLoop>(),
    hack::MenuLeaf<VeyraHackOneRoom>(),
    hack::MenuLeaf<VeyraHackNoRoom>(),
    hack::MenuLeaf<VeyraHackOneThirdTurn>(),
    hack::MenuLeaf<VeyraHackProportionToFloor>(),
    hack::MenuLeaf<VeyraHackFloorSugoroku>(),
    hack::MenuOpen("BubbleBurst"),
    hack::MenuLeaf<VeyraHackBubbleBurst>(),
    hack::MenuLeaf<VeyraHackBubbleBurstPrototype>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackJudgement>(),
    hack::MenuLeaf<VeyraHackNikuNoKabe>(),
    hack::MenuLeaf<VeyraHackSeason>(),
    hack::MenuClose(),
};

}  // namespace

// The index is taken by reference because it is a running position shared with the caller.
void InitCtrlFloor(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kFloor); }

}  // namespace hacks
