#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Monster" at the running index, with the
// group of 1 April on that day.
void InitCtrlMonster(hack::HackTable table, int& index, hack::MenuDay day);

}  // namespace hacks
