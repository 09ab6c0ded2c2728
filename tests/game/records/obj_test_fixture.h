#pragma once

// A running simulated game with the process handle open, as inside a tick,
// and clean program-wide records.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "app/attach/game_process_state.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

class ObjTableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sim::ResetProgramRecords();
        game::GameProcessState& state = game::TheGameProcessState();
        state.process = host.OpenProcess(game.Pid());
        state.objTableAddress = game.ObjTable();
        game.ClearWriteLog();
    }
    void TearDown() override { sim::ResetProgramRecords(); }

    void CloseHandle() { game::TheGameProcessState().process.reset(); }
    sim::Memory& Mem() { return game.Mem(); }

    sim::Host host;
    sim::Game game = sim::GameBuilder().Build(host);
};
