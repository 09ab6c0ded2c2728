/*
 * Builds one menu category from a constant table of rows. The rows form a flat list in which open
 * and close markers express the nesting, and each leaf names its hack class as a template
 * argument.
 */
#include "hacks/mimicry/init_ctrl_mimicry.h"

#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc.h"
#include "hacks/mimicry/ndoba.h"
#include "hacks/mimicry/pakorepukin.h"

namespace hacks {

namespace {

// Each MenuOpen needs its own MenuClose: the three NPC submenus close before the next begins, and
// the last row closes the category itself. Pakorepukin and Ndoba therefore sit directly under
// Mimicry.
constexpr hack::HackMenuRow kMimicry[] = {
    hack::MenuOpen("Mimicry"),
    hack::MenuOpen("MimicryOfNpc"),
    hack::MenuLeaf<VeyraHackMimicryOfMinamo>(),
    hack::MenuLeaf<VeyraHackMimicryOfZinpachi>(),
    hack::MenuLeaf<VeyraHackMimicryOfKihachi>(),
    hack::MenuLeaf<VeyraHackMimicryOfHeizi>(),
    hack::MenuClose(),
    hack::MenuOpen("MimicryOfNpcEasy"),
    hack::MenuLeaf<VeyraHackMimicryOfMinamoEasy>(),
    hack::MenuLeaf<VeyraHackMimicryOfZinpachiEasy>(),
    hack::MenuLeaf<VeyraHackMimicryOfKihachiEasy>(),
    hack::MenuLeaf<VeyraHackMimicryOfHeiziEasy>(),
    hack::MenuClose(),
    hack::MenuOpen("MimicryOfNpcHard"),
    hack::MenuLeaf<VeyraHackMimicryOfMinamoHard>(),
    hack::MenuLeaf<VeyraHackMimicryOfZinpachiHard>(),
    hack::MenuLeaf<VeyraHackMimicryOfKihachiHard>(),
    hack::MenuLeaf<VeyraHackMimicryOfHeiziHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackPakorepukin>(),
    hack::MenuLeaf<VeyraHackNdoba>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlMimicry(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kMimicry); }

}  // namespace hacks
