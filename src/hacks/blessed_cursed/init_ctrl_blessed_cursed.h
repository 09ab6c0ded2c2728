#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Blessed/Cursed" at the running index.
void InitCtrlBlessedCursed(hack::HackTable table, int& index);

}  // namespace hacks
