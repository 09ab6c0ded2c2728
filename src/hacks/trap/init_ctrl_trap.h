#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Trap" at the running index.
void InitCtrlTrap(hack::HackTable table, int& index);

}  // namespace hacks
