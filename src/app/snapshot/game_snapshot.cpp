/*
 * Gives the whole program access to one shared GameSnapshot.
 */
#include "app/snapshot/game_snapshot.h"

#include "app/util/program_wide.h"

namespace game {

GameSnapshot& TheGameSnapshot() {
    return ProgramWide<GameSnapshot>();
}

}  // namespace game
