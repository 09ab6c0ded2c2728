#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Event" at the running index.
void InitCtrlEvent(hack::HackTable table, int& index);

}  // namespace hacks
