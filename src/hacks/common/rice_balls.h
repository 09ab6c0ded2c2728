#pragma once

// Rice-ball rules the deep-dungeon hacks share: the once-named rice ball of
// kind 153 and the rice ball that spoils as it lies. Each edits the record
// buffer and answers the write-back bits the pass must write.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks {

// Odds of 256 that a spoiling rice ball spoils at one call: on current
// floors up to 50, and deeper.
struct SpoilOdds {
    std::uint16_t shallow;
    std::uint16_t deep;
};

// An item whose buy price is not 200 yet is named ミナモのおにぎり (name,
// reading, description), priced 200 and 100, and gets its effect routine
// when r(100) < effectBelow; the price marks it done. 0 when it was done.
game::WriteBackMask NameMinamoRiceBall(game::ObjView item, game::GameAddress address, std::uint16_t effectBelow);

// Kind 154 not stamped as 154 becomes 155 by the odds (one draw); kind 150
// stamped as 155 goes back to 155. Other items: 0, without a draw.
game::WriteBackMask SpoilRiceBall(game::ObjView item, SpoilOdds odds);

}  // namespace hacks
