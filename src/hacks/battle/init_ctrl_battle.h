#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Battle" at the running index.
void InitCtrlBattle(hack::HackTable table, int& index);

}  // namespace hacks
