#pragma once

// The custom items and the fake stairs that the Extreme hacks register for
// floors 1 to 9999.

#include <memory>

#include "hack/veyra_hack.h"
#include "hacks/monster/monsterplus/extreme_rules.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"

namespace hacks::extreme {

// Fake stairs acting as trap kind 31, 21, 29 or 38 (GetRandom mod 4).
std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();
// The cheering staff of routine 4063: on every tick the second word list
// gets 100 and the second byte list 80, 172 or 66 (GetRandom mod 3), each
// at index 2, or index 0 when the list is shorter; an empty list stays.
std::unique_ptr<items::OriginalItemStaffOuen> CreateOriginalItemStaffOuen();

// The hack's custom items in their order, then the fake stairs as trap kind
// 24 (not ExtremeInsane). Answers 0.
int RegisterExtremeItems(hack::VeyraHack& hack, ExtremeClass which);

}  // namespace hacks::extreme
