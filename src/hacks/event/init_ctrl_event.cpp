/*
 * Adds a submenu with one entry, the Urahaku1/2 hack, between an opening and a closing row of the
 * menu table.
 */
#include "hacks/event/init_ctrl_event.h"

#include "hacks/event/urahaku1_2.h"

namespace hacks {

namespace {

constexpr hack::HackMenuRow kEvent[] = {
    hack::MenuOpen("Event"),
    hack::MenuLeaf<VeyraHackUrahaku1_2>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlEvent(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kEvent); }

}  // namespace hacks
