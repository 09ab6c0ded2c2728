#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Skill" at the running index.
void InitCtrlSkill(hack::HackTable table, int& index);

}  // namespace hacks
