#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "SameProbability" at the running index.
void InitCtrlSameProbability(hack::HackTable table, int& index);

}  // namespace hacks
