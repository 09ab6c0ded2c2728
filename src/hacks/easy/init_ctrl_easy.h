#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Easy" at the running index.
void InitCtrlEasy(hack::HackTable table, int& index);

}  // namespace hacks
