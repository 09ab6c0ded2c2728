#pragma once

// A simulated game attached for the tests of this folder and of the data
// block: the attach record holds an open handle and the game's addresses, the
// program-wide resource is the synthetic one, the snapshot is fresh.

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/attach/game_process_state.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"
#include "support/synthetic_resource.h"

class AttachedGameFixture : public ::testing::Test {
protected:
    // One logged write: address, bytes.
    using Write = std::pair<std::uint32_t, std::vector<std::uint8_t>>;

    void SetUp() override {
        sim::ResetProgramRecords(&sim::SyntheticDataResource());
        game::GameProcessState& state = game::TheGameProcessState();
        state.process = host_.OpenProcess(game_.Pid());
        state.objTableAddress = game_.ObjTable();
        state.dataBlockAddress = game_.DataBlock();
        game_.ClearWriteLog();
    }
    void TearDown() override { sim::ResetProgramRecords(); }

    std::vector<Write> Writes() {
        std::vector<Write> writes;
        for (const sim::WriteRecord& record : game_.WriteLog()) writes.emplace_back(record.address, record.bytes);
        return writes;
    }
    // Pristine resource bytes.
    static std::vector<std::uint8_t> Pristine(std::uint32_t offset, std::uint32_t count) {
        const auto& bytes = sim::SyntheticResource();
        return {bytes.begin() + offset, bytes.begin() + offset + count};
    }
    std::uint32_t Block() { return game_.DataBlock(); }
    void Detach() { game::TheGameProcessState().process.reset(); }

    sim::Host host_;
    sim::Game game_ = sim::GameBuilder().Build(host_);
};
