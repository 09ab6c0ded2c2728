/*
 * Writes three entries between an open and a close row into the menu table. A further leaf belongs
 * between those two rows and needs its class's header, since the class is the template argument.
 */
#include "hacks/blessed_cursed/init_ctrl_blessed_cursed.h"

#include "hacks/blessed_cursed/blessed_or_cursed.h"
#include "hacks/blessed_cursed/half_cursed.h"
#include "hacks/blessed_cursed/noroi_noroi.h"

namespace hacks {

namespace {

constexpr hack::HackMenuRow kBlessedCursed[] = {
    hack::MenuOpen("Blessed/Cursed"),
    hack::MenuLeaf<VeyraHackBlessedOrCursed>(),
    hack::MenuLeaf<VeyraHackHalfCursed>(),
    hack::MenuLeaf<VeyraHackNoroiNoroi>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlBlessedCursed(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kBlessedCursed); }

}  // namespace hacks
