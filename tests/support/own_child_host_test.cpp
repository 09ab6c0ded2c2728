/*
 * Puts two simulated games on one host, wraps the host so that pid 200 alone is visible, then
 * checks the wrapper's answers and a whole attach, freeze and release through it.
 */
#include "support/own_child_host.h"

#include <gtest/gtest.h>

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"
#include "game/attach/game_tick_guard.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

TEST(OwnChildHost, TheToolMeetsOnlyTheTestsOwnGame) {
    SetGameDataResource(&sim::SyntheticDataResource());
    sim::Host host;
    sim::GameBuilder().Pid(100).WindowHandle(0x10010).Build(host);  // a player's game, listed first
    const sim::Game own = sim::GameBuilder().Pid(200).WindowHandle(0x20020).Build(host);
    support::OwnChildHost ownHost(host, own.Pid());

    EXPECT_EQ(ownHost.ListProcesses().size(), 1u);
    EXPECT_EQ(ownHost.ListTopLevelWindows().size(), 1u);
    // OwnChildHost does not override these two queries, so the base class answers them; asked
    // directly, the simulated host would describe window 0x10010.
    EXPECT_EQ(ownHost.DescribeWindow(0x10010), std::nullopt);
    EXPECT_EQ(ownHost.GetWindowGeometry(0x10010), std::nullopt);
    ASSERT_TRUE(ownHost.DescribeWindow(0x20020));
    EXPECT_EQ(ownHost.DescribeWindow(0x20020)->ownerPid, 200u);
    EXPECT_TRUE(ownHost.ListThreads(100).empty());
    EXPECT_EQ(ownHost.OpenProcess(100), nullptr);
    EXPECT_EQ(ownHost.OpenThread(100, 100 * 16 + 1), nullptr);

    GameProcess game(ownHost);
    {
        GameTickGuard tick(game);
        ASSERT_TRUE(tick.Freeze());
        EXPECT_EQ(TheGameProcessState().state, 5);
        EXPECT_EQ(TheGameProcessState().processId, 200u);
        EXPECT_EQ(TheGameProcessState().gameWindow, 0x20020u);
        // Read from the wrapped host, which knows both games, so a suspend that reached the other
        // game's thread 1601 would show here.
        EXPECT_EQ(host.SuspendCount(200 * 16 + 1), 1u);
        EXPECT_EQ(host.SuspendCount(100 * 16 + 1), 0u);
        // The threads are stopped as one batch by the host underneath.
        EXPECT_EQ(host.suspendBatches.size(), 1u);
    }
    // The guard's scope has ended, so the thread must be running again.
    EXPECT_EQ(host.SuspendCount(200 * 16 + 1), 0u);
}

}  // namespace
