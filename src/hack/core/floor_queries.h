#pragma once

// Where the hero is, as the hacks ask it: this tick's snapshot against the
// values the hack driver recorded at its last tick. Floors and turns compare
// as unsigned 16-bit values.

namespace hack {

// The turns on this floor are at most 1, or the current floor differs from
// the one at the driver's last tick.
bool IsFloorStart();

}  // namespace hack
