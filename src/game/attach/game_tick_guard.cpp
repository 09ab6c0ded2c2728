/*
 * Ties attach, freeze and detach to one scope, with the shared state number deciding how far
 * Freeze goes.
 */
#include "game/attach/game_tick_guard.h"

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"

namespace game {

GameTickGuard::GameTickGuard(GameProcess& game) : game_(game) {
    game_.Attach();
}

GameTickGuard::~GameTickGuard() {
    // Closed first, because Detach lets the game's threads run again.
    view_.reset();
    try {
        game_.Detach();
    } catch (...) {
        // A destructor must not throw; what could be released was released.
    }
}

bool GameTickGuard::Freeze() {
    GameProcessState& state = TheGameProcessState();
    if (state.state < 3) return true;
    if (!game_.SuspendThreads()) return false;
    view_.emplace();
    if (state.state == 5) game_.ReadSnapshot();
    // State 3 becomes 4 too: without a table address the check is false.
    if (!game_.IsHeroPresent()) state.state = 4;
    return true;
}

}  // namespace game
