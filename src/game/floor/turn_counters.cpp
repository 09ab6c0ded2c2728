/*
 * Puts a turn count into the snapshot, then into the game's work area at an offset from the object
 * table; the write's result is dropped, so the snapshot keeps n regardless.
 */
#include "game/floor/turn_counters.h"

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_table.h"

namespace game {

void SetFloorTurnCount(std::uint16_t n) {
    TheGameSnapshot().floorTurns = n;
    WriteGameValue(TheGameProcessState().objTableAddress + GameWorkArea::kFloorTurns, n);
}

void SetAdventureCounter(std::uint16_t n) {
    TheGameSnapshot().totalTurns = n;
    WriteGameValue(TheGameProcessState().objTableAddress + GameWorkArea::kTotalTurnsLow, n);
}

}  // namespace game
