#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "SpecialAttack" at the running index.
void InitCtrlSpecialAttack(hack::HackTable table, int& index);

}  // namespace hacks
