#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Synthesis" at the running index.
void InitCtrlSynthesis(hack::HackTable table, int& index);

}  // namespace hacks
