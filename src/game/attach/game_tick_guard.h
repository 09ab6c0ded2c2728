#pragma once

// One tick's hold on the game: attaches, freezes the game when told, and lets
// it go on every way out of the tick, exceptions included. From the freeze to
// the release it holds the tick's view of the object table: the snapshot and
// the window pass read through it.
//
//   {
//       GameTickGuard tick(game);   // GameProcess::Attach
//       ... windows' pre-update: the snapshot is the last tick's ...
//       if (tick.Freeze()) {        // view opened, snapshot taken
//           ... window pass: every read and write of the game ...
//       }
//   }                               // view closed, threads resumed, handle closed, state 0

#include <optional>

#include "game/memory/obj_table_view.h"

namespace game {

class GameProcess;

class GameTickGuard {
public:
    // GameProcess::Attach.
    explicit GameTickGuard(GameProcess& game);
    // GameProcess::Detach.
    ~GameTickGuard();
    GameTickGuard(const GameTickGuard&) = delete;
    GameTickGuard& operator=(const GameTickGuard&) = delete;

    // At state 3 or more suspends the game's threads and opens the tick's
    // view; at state 5 takes the snapshot; then the state becomes 4 when
    // record 0 is not the hero. False when the game is attached but a thread
    // of it could not be stopped: the game runs, and nothing of this tick may
    // touch it. True otherwise (also when no game is attached).
    [[nodiscard]] bool Freeze();

private:
    GameProcess& game_;
    // Open while the game is frozen.
    std::optional<ObjTableView> view_;
};

}  // namespace game
