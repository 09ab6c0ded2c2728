#pragma once

// A simulated machine, a GameProcess on it, and clean program-wide records.

#include <gtest/gtest.h>

#include <functional>

#include "app/attach/game_process.h"
#include "app/attach/game_process_state.h"
#include "app/attach/game_tick_guard.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

class AttachFixture : public ::testing::Test {
protected:
    void SetUp() override { sim::ResetProgramRecords(&sim::SyntheticDataResource()); }
    void TearDown() override { sim::ResetProgramRecords(); }

    // One tick as the main loop runs it; `inside` runs while the game is frozen.
    // Answers the state seen inside the tick.
    int Tick(const std::function<void()>& inside = {}) {
        game::GameTickGuard tick(game);
        tick.Freeze();
        if (inside) inside();
        return game::TheGameProcessState().state;
    }

    sim::Host host;
    game::GameProcess game{host};
};
