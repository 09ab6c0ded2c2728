/*
 * Gives every caller the same attach record, through ProgramWide.
 */
#include "game/attach/game_process_state.h"

#include "game/util/program_wide.h"

namespace game {

GameProcessState& TheGameProcessState() {
    return ProgramWide<GameProcessState>();
}

}  // namespace game
