#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Floor" at the running index.
void InitCtrlFloor(hack::HackTable table, int& index);

}  // namespace hacks
