#pragma once

// A simulated machine, a GameProcess on it, and clean program-wide records.

#include <gtest/gtest.h>

#include <functional>

#include "app/attach/game_process.h"
#include "app/attach/game_process_state.h"
#include "app/attach/game_tick_guard.h"
#include "app/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/data/game_data_resource.h"
#include "support/sim_game_builder.h"
#include "support/synthetic_resource.h"

class AttachFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramRecords(&SyntheticDataResource()); }
    void TearDown() override { ResetProgramRecords(nullptr); }

    static void ResetProgramRecords(const GameDataResource* resource) {
        TheGameProcessState() = GameProcessState{};
        TheGameSnapshot() = GameSnapshot{};
        SetGameDataResource(resource);
        ClearDungeonDataCache();
    }

    static const GameDataResource& SyntheticDataResource() {
        static const GameDataResource resource = std::move(*GameDataResource::View(sim::SyntheticResource()).resource);
        return resource;
    }

    // One tick as the main loop runs it; `inside` runs while the game is frozen.
    // Answers the state seen inside the tick.
    int Tick(const std::function<void()>& inside = {}) {
        GameTickGuard tick(game);
        tick.Freeze();
        if (inside) inside();
        return TheGameProcessState().state;
    }

    sim::Host host;
    GameProcess game{host};
};
