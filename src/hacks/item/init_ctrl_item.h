#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Item" at the running index.
void InitCtrlItem(hack::HackTable table, int& index);

}  // namespace hacks
