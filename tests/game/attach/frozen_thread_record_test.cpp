// The record of suspended threads that outlives the tool: what another
// process sees in it at every moment of a tick, and resuming from it.

#include "game/attach/frozen_thread_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"
#include "support/attached_game.h"

using namespace game;

namespace {

class FrozenRecord : public sim::AttachedGameTest {
protected:
    FrozenRecord() : AttachedGameTest(sim::Start::kNoGame) { gameProcess.KeepFrozenThreadsIn(&record); }

    std::vector<std::uint32_t> Listed() const {
        return {record.tids.begin(), record.tids.begin() + record.count};
    }

    FrozenThreadRecord record;
};

TEST_F(FrozenRecord, ListsEveryThreadBeforeItStopsAndEmptiesAsTheyResume) {
    sim::Game sim = sim::GameBuilder().ThreadCount(3).Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    // What a launcher would find if the tool died just after each stop.
    std::vector<std::vector<std::uint32_t>> seenAtStops;
    for (std::uint32_t tid : tids) host.GetThread(tid).onSuspended = [&] { seenAtStops.push_back(Listed()); };

    std::vector<std::uint32_t> inside;
    Tick([&] {
        inside = Listed();
        EXPECT_EQ(record.pid, TheGameProcessState().processId);
    });

    EXPECT_EQ(seenAtStops, std::vector<std::vector<std::uint32_t>>(3, tids));
    EXPECT_EQ(inside, tids);
    EXPECT_EQ(record.count, 0u);
    EXPECT_EQ(record.tids[0], 0u);
}

TEST_F(FrozenRecord, AThreadThatCannotBeStoppedLeavesNothingListed) {
    sim::Game sim = sim::GameBuilder().ThreadCount(3).Build(host);
    host.GetThread(sim.ThreadIds()[1]).suspendFails = true;
    gameProcess.Attach();
    EXPECT_FALSE(gameProcess.SuspendThreads());
    EXPECT_EQ(record.count, 0u);
    gameProcess.Detach();
}

TEST_F(FrozenRecord, AToolThatDiesInTheTickLeavesWhatResumesEveryThread) {
    sim::Game sim = sim::GameBuilder().ThreadCount(4).Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    host.GetThread(tids[3]).openFails = true;  // never frozen, never resumed
    host.GetThread(tids[3]).suspendCount = 1;  // the game's own
    gameProcess.Attach();
    ASSERT_TRUE(gameProcess.SuspendThreads());
    // The launcher's copy, taken once the tool has gone.
    FrozenThreadRecord left = record;

    EXPECT_EQ(ResumeRecordedThreads(left, host), 3);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(host.SuspendCount(tids[k]), 0u) << k;
    EXPECT_EQ(host.SuspendCount(tids[3]), 1u);
    EXPECT_EQ(left.count, 0u);
    EXPECT_EQ(ResumeRecordedThreads(left, host), 0);
    gameProcess.Detach();
}

TEST(FrozenRecordBytes, ZeroedBytesAreAnEmptyRecordAndTooFewAreNone) {
    alignas(FrozenThreadRecord) std::byte bytes[sizeof(FrozenThreadRecord)] = {};
    const FrozenThreadRecord* record = FrozenThreadRecordIn(bytes);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->count, 0u);
    EXPECT_EQ(FrozenThreadRecordIn(std::span(bytes, sizeof(bytes) - 1)), nullptr);
}

}  // namespace
