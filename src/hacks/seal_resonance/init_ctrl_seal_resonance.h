#pragma once

#include "hack/hack_menu_table.h"

namespace hacks {

// Writes the menu category "Seal/Resonance" at the running index.
void InitCtrlSealResonance(hack::HackTable table, int& index);

}  // namespace hacks
