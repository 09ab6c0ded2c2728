/*
 * Builds the "Trap" menu category from one constant list of rows, with the three Ginneko hacks in
 * a group of their own inside it.
 */
#include "hacks/trap/init_ctrl_trap.h"

#include "hacks/trap/ginneko_hard.h"
#include "hacks/trap/lightning_trap.h"
#include "hacks/trap/state_of_kiguni.h"
#include "hacks/trap/suiminwana_shine.h"
#include "hacks/trap/wanashi.h"
#include "hacks/trap/wheel_drop.h"

namespace hacks {

namespace {

// Every MenuOpen needs a matching MenuClose: of the two at the end, the first closes GinnekoHard
// and the second closes Trap.
constexpr hack::HackMenuRow kTrap[] = {
    hack::MenuOpen("Trap"),
    hack::MenuLeaf<VeyraHackStateOfKiguni>(),
    hack::MenuLeaf<VeyraHackLightningTrap>(),
    hack::MenuLeaf<VeyraHackWheelDrop>(),
    hack::MenuLeaf<VeyraHackSuiminwanaShine>(),
    hack::MenuLeaf<VeyraHackTrapCrasher>(),
    hack::MenuLeaf<VeyraHackWanashi>(),
    hack::MenuOpen("GinnekoHard"),
    hack::MenuLeaf<VeyraHackGinnekoHard>(),
    hack::MenuLeaf<VeyraHackGinnekoVeryHard>(),
    hack::MenuLeaf<VeyraHackGinnekoHardest>(),
    hack::MenuClose(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlTrap(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kTrap); }

}  // namespace hacks
