#pragma once

// Setters of the game's turn counters. Each sets the snapshot's copy, then
// writes n as 2 bytes to the game's counter; without a game only the copy
// changes.

#include <cstdint>

namespace game {

// The turns on this floor.
void SetFloorTurnCount(std::uint16_t n);
// The total turns: the snapshot's copy becomes n; in the game only the
// counter's low half is written, its high half stays.
void SetAdventureCounter(std::uint16_t n);

}  // namespace game
