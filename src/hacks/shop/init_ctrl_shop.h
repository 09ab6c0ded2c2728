#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Shop" at the running index.
void InitCtrlShop(hack::HackTable table, int& index);

}  // namespace hacks
