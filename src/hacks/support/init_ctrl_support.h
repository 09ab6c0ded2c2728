#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Support" at the running index.
void InitCtrlSupport(hack::HackTable table, int& index);

}  // namespace hacks
