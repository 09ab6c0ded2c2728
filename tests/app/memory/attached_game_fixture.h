#pragma once

// A simulated game attached for the tests of this folder and of the data
// block: the attach record holds an open handle and the game's addresses, the
// program-wide resource is the synthetic one, the snapshot is fresh.

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/attach/game_process_state.h"
#include "app/snapshot/game_snapshot.h"
#include "game/data/game_data_resource.h"
#include "support/sim_game_builder.h"
#include "support/synthetic_resource.h"

class AttachedGameFixture : public ::testing::Test {
protected:
    // One logged write: address, bytes.
    using Write = std::pair<std::uint32_t, std::vector<std::uint8_t>>;

    void SetUp() override {
        ResetProgramState();
        SetGameDataResource(&resource_);
        GameProcessState& state = TheGameProcessState();
        state.process = host_.OpenProcess(game_.Pid());
        state.objTableAddress = game_.ObjTable();
        state.dataBlockAddress = game_.DataBlock();
        game_.ClearWriteLog();
    }
    void TearDown() override { ResetProgramState(); }

    static void ResetProgramState() {
        TheGameProcessState() = GameProcessState{};
        TheGameSnapshot() = GameSnapshot{};
        SetGameDataResource(nullptr);
    }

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
    void Detach() { TheGameProcessState().process.reset(); }

    sim::Host host_;
    sim::Game game_ = sim::GameBuilder().Build(host_);
    GameDataResource resource_ = std::move(*GameDataResource::View(sim::SyntheticResource()).resource);
};
