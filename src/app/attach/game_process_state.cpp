/*
 * Gives callers the one attach record that ProgramWide keeps.
 */
#include "app/attach/game_process_state.h"

#include "app/util/program_wide.h"

namespace game {

GameProcessState& TheGameProcessState() {
    return ProgramWide<GameProcessState>();
}

}  // namespace game
