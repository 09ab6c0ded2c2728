// The attach rules on a real process: the stand-in game.

#include <gtest/gtest.h>

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"
#include "game/attach/game_tick_guard.h"
#include "game/snapshot/game_snapshot.h"
#include "support/standin/standin_layout.h"
#include "support/standin/standin_process.h"

using namespace game;

namespace {

// The tool attaches through a host that shows it the test's own stand-in
// alone, never another game on the machine.
class AttachStandIn : public ::testing::Test {
protected:
    // The two calls complement each other: the reset also clears per-game parts of the snapshot,
    // and the assignment clears what the reset keeps, such as the rescan counter and the window.
    void SetUp() override {
        ResetGameProcessState();
        TheGameProcessState() = GameProcessState{};
        host_ = platform::CreateSystemGameHost();
        ASSERT_EQ(standIn_.Start(*host_), "");
    }
    void TearDown() override { TheGameProcessState() = GameProcessState{}; }

    platform::GameHost& Host() { return standIn_.Host(); }
    bool Frozen() { return standIn_.WaitUntilWorkersStill(); }
    bool Running() { return standIn_.WaitUntilAllWorkersCount(); }

    std::unique_ptr<platform::GameHost> host_;
    standin::StandInProcess standIn_;
};

TEST_F(AttachStandIn, AttachesFreezesAndReleasesTheGame) {
    GameProcess game(Host());
    // The second round shows that the release left the record in a state from which the game can
    // be attached again.
    for (int tick = 0; tick < 2; ++tick) {
        {
            // The inner block ends the guard's life: its destructor releases the game, and the
            // checks after the brace look at the result.
            GameTickGuard guard(game);
            ASSERT_TRUE(guard.Freeze());
            const GameProcessState& state = TheGameProcessState();
            ASSERT_EQ(state.state, 5);
            EXPECT_EQ(state.processId, standIn_.Pid());
            EXPECT_EQ(state.objTableAddress, GameAddress{standin::kRootAddress + standin::kObjTableOffset});
            EXPECT_TRUE(Frozen());
        }
        EXPECT_EQ(TheGameProcessState().state, 0);
        EXPECT_EQ(TheGameProcessState().process, nullptr);
        EXPECT_TRUE(Running());
    }
}

TEST_F(AttachStandIn, AnExceptionInsideATickStillReleasesTheGame) {
    GameProcess game(Host());
    try {
        // Unwinding destroys the guard before the handler is entered, so the checks after the
        // catch see a released game without any explicit call.
        GameTickGuard guard(game);
        ASSERT_TRUE(guard.Freeze());
        ASSERT_EQ(TheGameProcessState().state, 5);
        throw std::runtime_error("inside the tick");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(TheGameProcessState().state, 0);
    EXPECT_TRUE(Running());
}

}  // namespace
