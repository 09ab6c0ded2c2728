#pragma once

#include <cstdint>

#include "game/records/record_field.h"

namespace game {

// The number of an item record (+140): +N of weapons, shields and bracelets,
// count of thrown items, charges of staffs, free capacity of pots, amount of
// gitan.

// Stores n after the clamp of the item's class: weapons, shields, bracelets
// and thrown items -99..99; rice balls, grass and scrolls 0; staffs 0..99
// (and their +406 cleared); pots so that n plus the content count is at most
// 10, and not below 0; any other kind as given.
void SetItemNumber(ObjView item, std::int32_t n);

}  // namespace game
