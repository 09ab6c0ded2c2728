/*
 * Lays out the "Ereki" category of the hack menu as one constant table of rows and hands it to the
 * shared row writer. Open and close rows bracket the submenus, leaf rows name the hack classes,
 * and the writer works on the caller's table from the caller's running index.
 */
#include "hacks/ereki/init_ctrl_ereki.h"

#include "hacks/ereki/ereki_cooperation.h"
#include "hacks/ereki/ereki_drop.h"
#include "hacks/ereki/ereki_special_synthesis.h"
#include "hacks/ereki/ereki_synthesis.h"
#include "hacks/ereki/first_boxes_only.h"
#include "hacks/ereki/instant_ereki.h"
#include "hacks/ereki/kotsushin_plus.h"
#include "hacks/ereki/meat_box.h"
#include "hacks/ereki/random_circuit.h"
#include "hacks/ereki/ready_box.h"
#include "hacks/ereki/ready_box_easy.h"
#include "hacks/ereki/veyra_restriction.h"

namespace hacks {

namespace {

// Nesting is carried by the row order alone, so the opens and closes have to balance: four of each
// here, the final close ending "Ereki" itself.
constexpr hack::HackMenuRow kEreki[] = {
    hack::MenuOpen("Ereki"),
    hack::MenuLeaf<VeyraHackVeyraRestriction>(),
    hack::MenuOpen("ReadyBox"),
    hack::MenuLeaf<VeyraHackReadyBox>(),
    hack::MenuLeaf<VeyraHackReadyBoxEasy>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackMeatBox>(),
    hack::MenuLeaf<VeyraHackRandomCircuit>(),
    hack::MenuOpen("ErekiDrop"),
    hack::MenuLeaf<VeyraHackErekiDrop>(),
    hack::MenuLeaf<VeyraHackErekiSynthesis>(),
    hack::MenuLeaf<VeyraHackErekiSpecialSynthesis>(),
    hack::MenuClose(),
    hack::MenuOpen("KotsushinPlus"),
    hack::MenuLeaf<VeyraHackKotsushinPlus>(),
    hack::MenuLeaf<VeyraHackKotsushinPlus2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackErekiCooperation>(),
    hack::MenuLeaf<VeyraHackFirstBoxesOnly>(),
    hack::MenuLeaf<VeyraHackInstantEreki>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlEreki(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kEreki); }

}  // namespace hacks
