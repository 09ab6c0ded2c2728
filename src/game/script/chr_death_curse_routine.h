#pragma once

// The death curse of the CHR bank (2): the acting monster finds its target,
// shows "%sは 死の呪いを かけた！", runs the immunity tests of the condition
// words and hands the target a count of turns, shown with
// "%sは あと%dターンの命！". Links one routine over the game's routine of that
// id (nothing when the id is not in the routine table or the code does not
// fit).

#include <cstdint>

#include "game/records/data_array.h"

namespace game {

// The count is chosen by 0x7009: 1 takes the first count, 2 the second, any
// other value the third; a missing count repeats the one before it (0 before
// the first), counts after the third are ignored. The target's own count
// (its parameter 0x0759) then takes the count's place unless the test of the
// two skips. A failed immunity test shows the fallback message and ends the
// routine.
void WriteDeathCurseRoutine(std::uint16_t routineId, const Data::Array<std::uint8_t>& turnCounts,
                            const Data::Array<std::uint32_t>& conditions);

}  // namespace game
