#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Reproduce" at the running index.
void InitCtrlReproduce(hack::HackTable table, int& index);

}  // namespace hacks
