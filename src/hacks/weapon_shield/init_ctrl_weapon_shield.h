#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Weapon/Shield" at the running index.
void InitCtrlWeaponOrShield(hack::HackTable table, int& index);

}  // namespace hacks
