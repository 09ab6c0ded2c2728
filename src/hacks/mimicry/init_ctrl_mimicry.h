#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Mimicry" at the running index.
void InitCtrlMimicry(hack::HackTable table, int& index);

}  // namespace hacks
