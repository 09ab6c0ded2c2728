#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Limit" at the running index.
void InitCtrlLimit(hack::HackTable table, int& index);

}  // namespace hacks
