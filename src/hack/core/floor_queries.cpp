/*
 * Detects a floor start; 0 turns count too, and a changed floor counts whatever its turns.
 */
#include "hack/core/floor_queries.h"

#include "app/snapshot/game_snapshot.h"
#include "hack/core/hack_context.h"

namespace hack {

bool IsFloorStart() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    return snapshot.floorTurns <= 1 || snapshot.currentFloor != TheHackContext().currentFloor;
}

}  // namespace hack
