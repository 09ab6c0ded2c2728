#pragma once

// A number drawn for an item when a rule changes it.

#include <cstdint>

#include "game/records/item_number.h"
#include "game/records/record_field.h"
#include "game/util/random.h"

namespace hacks {

// A number first + r(spread); spread 0 keeps the number.
struct DrawnNumber {
    std::int32_t first = 0;
    std::uint32_t spread = 0;
};

// SetItemNumber with the number drawn; nothing for spread 0.
inline void SetDrawnNumber(game::ObjView item, DrawnNumber number) {
    if (number.spread == 0) return;
    game::SetItemNumber(item, number.first + static_cast<std::int32_t>(game::GetRandomBelow(number.spread)));
}

}  // namespace hacks
