#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "State" at the running index.
void InitCtrlState(hack::HackTable table, int& index);

}  // namespace hacks
