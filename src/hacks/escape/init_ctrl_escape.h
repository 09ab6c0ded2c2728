#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Escape" at the running index.
void InitCtrlEscape(hack::HackTable table, int& index);

}  // namespace hacks
