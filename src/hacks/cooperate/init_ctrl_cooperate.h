#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Cooperate" at the running index.
void InitCtrlCooperate(hack::HackTable table, int& index);

}  // namespace hacks
