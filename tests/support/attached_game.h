#pragma once

// The one fixture for tests against the simulated game: a simulated machine,
// the tool's GameProcess on it, the synthetic data resource as the
// program's, and a game (the tests' main resets the program-wide records
// before every test).
//
//   class PatchWriters : public sim::AttachedGameTest {};        // game built, handle open
//   class Attach : public sim::AttachedGameTest {
//       Attach() : AttachedGameTest(sim::Start::kNoGame) {}      // the test builds its own
//   };

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/attach/game_process.h"
#include "game/memory/game_address.h"
#include "support/sim_game_builder.h"

namespace sim {

enum class Start {
    // No game process yet: the test builds the game it needs.
    kNoGame,
    // A typical game, not attached: ticks attach to it.
    kGame,
    // A typical game, its handle open and its addresses in the attach
    // record, as inside a tick (the attach steps have not run).
    kGameOpen,
};

class AttachedGameTest : public ::testing::Test {
protected:
    explicit AttachedGameTest(Start start = Start::kGameOpen);

    // Opens the game's handle and puts its addresses into the attach record.
    void OpenHandle();
    void CloseHandle();

    // One tick as the main loop runs it: attach, freeze, `inside` (the window
    // pass, skipped when the game could not be frozen), release, then the
    // work left for after the release. Answers the state seen inside the tick.
    int Tick(const std::function<void()>& inside = {});
    // The work a tick left for after the game's release, as the tick loop
    // runs it; a piece that throws fails the test.
    static void Released();

    // One logged write: address (or data-block offset), bytes.
    using Write = std::pair<std::uint32_t, std::vector<std::uint8_t>>;
    // The game's logged writes at their addresses; as data-block offsets.
    std::vector<Write> Writes();
    std::vector<Write> BlockWrites();
    // Pristine resource bytes.
    static std::vector<std::uint8_t> Pristine(std::uint32_t offset, std::uint32_t count);
    game::GameAddress Block() { return game.DataBlock(); }
    Memory& Mem() { return game.Mem(); }

    Host host;
    game::GameProcess gameProcess{host};
    // The game of the test (not built with Start::kNoGame until the test assigns one).
    Game game;
};

}  // namespace sim
