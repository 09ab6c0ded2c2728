/*
 * Gives callers the one program-wide snapshot that ReadGameSnapshot fills.
 */
#include "game/snapshot/game_snapshot.h"

#include "game/util/program_wide.h"

namespace game {

GameSnapshot& TheGameSnapshot() {
    return ProgramWide<GameSnapshot>();
}

}  // namespace game
