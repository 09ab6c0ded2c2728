#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Ereki" at the running index.
void InitCtrlEreki(hack::HackTable table, int& index);

}  // namespace hacks
