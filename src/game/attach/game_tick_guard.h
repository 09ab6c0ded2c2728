#pragma once

namespace game {

// One tick's hold on the game: attaches, freezes the game when told, and lets
// it go on every way out of the tick, exceptions included.
//
//   {
//       GameTickGuard tick(game);   // GameProcess::Attach
//       ... windows' pre-update ...
//       if (tick.Freeze()) {
//           ... window pass: every read and write of the game ...
//       }
//   }                               // threads resumed, handle closed, state 0

class GameProcess;

class GameTickGuard {
public:
    // GameProcess::Attach.
    explicit GameTickGuard(GameProcess& game);
    // GameProcess::Detach.
    ~GameTickGuard();
    GameTickGuard(const GameTickGuard&) = delete;
    GameTickGuard& operator=(const GameTickGuard&) = delete;

    // At state 3 or more suspends the game's threads; then the state becomes
    // 4 when record 0 is not the hero. False when the game is attached but a
    // thread of it could not be stopped: the game runs, and nothing of this
    // tick may touch it. True otherwise (also when no game is attached).
    [[nodiscard]] bool Freeze();

private:
    GameProcess& game_;
};

}  // namespace game
