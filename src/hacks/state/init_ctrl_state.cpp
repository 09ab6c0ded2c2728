/*
 * Lays out the "State" branch of the hack menu as one constant list of rows and writes it into the
 * caller's table. The list is flat: an open row starts a submenu that runs to its matching close
 * row, and a leaf row stands for one hack class. InitCtrlState hands the table, the running index
 * and the whole list to the shared row writer.
 */
#include "hacks/state/init_ctrl_state.h"

#include "hacks/state/baika.h"
#include "hacks/state/capacity.h"
#include "hacks/state/datte_onnnanoko_damon.h"
#include "hacks/state/donsoku_life.h"
#include "hacks/state/fudou.h"
#include "hacks/state/grass_only.h"
#include "hacks/state/grass_only_hard.h"
#include "hacks/state/hard_healing.h"
#include "hacks/state/max_hp_floor.h"
#include "hacks/state/no_heal.h"
#include "hacks/state/ten_made_to_be.h"
#include "hacks/state/tobazu.h"
#include "hacks/state/turn_to_turn.h"
#include "hacks/state/turn_to_turn20.h"
#include "hacks/state/yokeina_osewa.h"
#include "hacks/state/yokeina_osewa_hard.h"
#include "hacks/state/yokukiki.h"

namespace hacks {

namespace {

// Opens and closes must balance. The TurnToTurn, GrassOnly and Capacity pairs sit inside the outer
// State pair, so the last close ends State itself.
constexpr hack::HackMenuRow kState[] = {
    hack::MenuOpen("State"),
    hack::MenuOpen("TurnToTurn"),
    hack::MenuLeaf<VeyraHackTurnToTurn>(),
    hack::MenuLeaf<VeyraHackTurnToTurn20>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackDonsokuLife>(),
    hack::MenuLeaf<VeyraHackTobazu>(),
    hack::MenuLeaf<VeyraHackYokukiki>(),
    hack::MenuOpen("GrassOnly"),
    hack::MenuLeaf<VeyraHackGrassOnly>(),
    hack::MenuLeaf<VeyraHackGrassOnlyHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackMaxHPFloor>(),
    hack::MenuLeaf<VeyraHackFudou>(),
    hack::MenuLeaf<VeyraHackHardHealing>(),
    hack::MenuLeaf<VeyraHackNoHeal>(),
    hack::MenuLeaf<VeyraHackTenMadeToBe>(),
    hack::MenuLeaf<VeyraHackBaika>(),
    hack::MenuOpen("Capacity"),
    hack::MenuLeaf<VeyraHackCapacity>(),
    hack::MenuLeaf<VeyraHackYokeinaOsewa>(),
    hack::MenuLeaf<VeyraHackYokeinaOsewaHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackDatteOnnnanokoDamon>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlState(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kState); }

}  // namespace hacks
