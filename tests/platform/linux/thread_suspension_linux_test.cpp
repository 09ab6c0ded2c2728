// Freezing the stand-in's threads, one at a time and in batches, and threads
// that cannot stop: the stand-in's sleeper, waiting uninterruptibly for a
// vfork child.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/game_host.h"
#include "support/standin/standin_layout.h"
#include "support/standin/standin_process.h"

namespace {

constexpr std::uint32_t kSleepMs = 600;
// How long one thread may take to stop.
constexpr std::uint64_t kStopBoundMs = 50;

using Results = std::vector<std::optional<std::uint32_t>>;

// A stand-in started for the test, whose sleeper can be sent to sleep.
class SleepyStandIn {
public:
    std::string Start(platform::GameHost& systemHost) {
        if (std::string failure = standIn_.Start(systemHost); !failure.empty()) return failure;
        // The sleeper gives its id once it runs, which takes a while on a loaded machine.
        const std::uint64_t deadline = platform::MonotonicMs() + 5000;
        while (ReadSleeperTid() == 0 && platform::MonotonicMs() < deadline) platform::SleepMs(1);
        return sleeperTid_ == 0 ? "no sleeper thread" : "";
    }

    standin::StandInProcess& StandIn() { return standIn_; }
    platform::GameHost& Host() { return standIn_.Host(); }

    std::unique_ptr<platform::ThreadHandle> OpenSleeper() { return Host().OpenThread(standIn_.Pid(), sleeperTid_); }
    // Every thread, the sleeper last.
    std::vector<std::unique_ptr<platform::ThreadHandle>> OpenAll() {
        std::vector<std::unique_ptr<platform::ThreadHandle>> threads;
        for (const std::uint32_t tid : Host().ListThreads(standIn_.Pid())) {
            if (tid != sleeperTid_) threads.push_back(Host().OpenThread(standIn_.Pid(), tid));
        }
        threads.push_back(OpenSleeper());
        return threads;
    }

    // Once all workers count, sends the sleeper to sleep; true once it sleeps.
    bool SendSleeperToSleep() {
        const std::uint32_t request = kSleepMs;
        if (!standIn_.WaitUntilAllWorkersCount() ||
            !standIn_.Process().Write(standin::kSleepRequestAddress, &request, sizeof request)) {
            return false;
        }
        const std::uint64_t deadline = platform::MonotonicMs() + 5000;
        while (SleeperState() != 'D' && platform::MonotonicMs() < deadline) platform::SleepMs(1);
        return SleeperState() == 'D';
    }

    std::uint32_t SleeperCounter() {
        std::uint32_t counter = 0;
        standIn_.Process().Read(standin::kSleeperCounterAddress, &counter, sizeof counter);
        return counter;
    }

    // Until the sleeper counts again, calling `tick` between looks, as the
    // next ticks would; true once it does.
    template <typename Tick>
    bool WaitUntilSleeperCounts(Tick tick) {
        const std::uint32_t before = SleeperCounter();
        const std::uint64_t deadline = platform::MonotonicMs() + kSleepMs + 5000;
        while (platform::MonotonicMs() < deadline) {
            platform::SleepMs(20);
            tick();
            if (SleeperCounter() != before) return true;
        }
        return false;
    }

private:
    std::uint32_t ReadSleeperTid() {
        if (!standIn_.Process().Read(standin::kSleeperTidAddress, &sleeperTid_, sizeof sleeperTid_)) sleeperTid_ = 0;
        return sleeperTid_;
    }

    char SleeperState() {
        std::ifstream in("/proc/" + std::to_string(standIn_.Pid()) + "/task/" + std::to_string(sleeperTid_) +
                         "/stat");
        const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close = stat.rfind(')');
        return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
    }

    standin::StandInProcess standIn_;
    std::uint32_t sleeperTid_ = 0;
};

std::vector<platform::ThreadHandle*> Pointers(const std::vector<std::unique_ptr<platform::ThreadHandle>>& threads) {
    std::vector<platform::ThreadHandle*> pointers;
    for (const auto& thread : threads) pointers.push_back(thread.get());
    return pointers;
}

class PlatformLinuxFreeze : public ::testing::Test {
protected:
    std::unique_ptr<platform::GameHost> systemHost_ = platform::CreateSystemGameHost();
};

TEST_F(PlatformLinuxFreeze, SuspendGivesUpInTimeAndTheThreadRunsOn) {
    SleepyStandIn standIn;
    ASSERT_EQ(standIn.Start(*systemHost_), "");
    auto sleeper = standIn.OpenSleeper();
    ASSERT_NE(sleeper, nullptr);
    ASSERT_EQ(sleeper->Suspend(), 0u);  // a thread that can stop stops
    ASSERT_EQ(sleeper->Resume(), 1u);

    ASSERT_TRUE(standIn.SendSleeperToSleep());
    const std::uint64_t start = platform::MonotonicMs();
    EXPECT_EQ(sleeper->Suspend(), std::nullopt);
    EXPECT_LT(platform::MonotonicMs() - start, kSleepMs / 2);
    EXPECT_EQ(sleeper->Suspend(), std::nullopt);  // still asleep: no second wait
    EXPECT_EQ(sleeper->Resume(), 0u);             // its count never changed
    EXPECT_TRUE(standIn.StandIn().WaitUntilAllWorkersCount());  // the others were never held

    // Once awake it runs on: its late stop is let go at the next call.
    EXPECT_TRUE(standIn.WaitUntilSleeperCounts([&] { sleeper->Resume(); }));
    EXPECT_EQ(sleeper->Suspend(), 0u);
    EXPECT_EQ(sleeper->Resume(), 1u);
}

TEST_F(PlatformLinuxFreeze, BatchGivesTheCountsOfSuspendingEachInTurn) {
    SleepyStandIn standIn;
    ASSERT_EQ(standIn.Start(*systemHost_), "");
    const auto threads = standIn.OpenAll();
    ASSERT_GE(threads.size(), static_cast<std::size_t>(standin::kWorkerThreads + 2));
    std::vector<platform::ThreadHandle*> batch = Pointers(threads);
    ASSERT_TRUE(standIn.StandIn().WaitUntilAllWorkersCount());

    // A thread listed twice is suspended twice.
    batch.push_back(batch.front());
    Results expected(threads.size(), 0u);
    expected.push_back(1u);
    EXPECT_EQ(standIn.Host().SuspendThreads(batch), expected);
    EXPECT_TRUE(standIn.StandIn().WaitUntilWorkersStill());

    batch.pop_back();
    expected.assign(threads.size(), 1u);
    expected.front() = 2u;
    EXPECT_EQ(standIn.Host().SuspendThreads(batch), expected);

    EXPECT_EQ(threads.front()->Resume(), 3u);
    for (std::size_t k = 1; k < threads.size(); ++k) EXPECT_EQ(threads[k]->Resume(), 2u) << k;
    EXPECT_TRUE(standIn.StandIn().WaitUntilWorkersStill());
    EXPECT_EQ(threads.front()->Resume(), 2u);
    for (const auto& thread : threads) EXPECT_EQ(thread->Resume(), 1u);
    EXPECT_TRUE(standIn.StandIn().WaitUntilAllWorkersCount());
    EXPECT_EQ(standIn.Host().SuspendThreads({}), Results{});
}

// Two threads that cannot stop in one batch cost one wait, not two; the
// threads that can stop are held all the same.
TEST_F(PlatformLinuxFreeze, BatchWaitsOnceForAllItsLateStops) {
    SleepyStandIn first;
    SleepyStandIn second;
    ASSERT_EQ(first.Start(*systemHost_), "");
    ASSERT_EQ(second.Start(*systemHost_), "");
    const auto threads = first.OpenAll();
    const auto otherSleeper = second.OpenSleeper();
    ASSERT_NE(otherSleeper, nullptr);
    std::vector<platform::ThreadHandle*> batch = Pointers(threads);
    batch.push_back(otherSleeper.get());
    ASSERT_TRUE(first.SendSleeperToSleep());
    ASSERT_TRUE(second.SendSleeperToSleep());

    const std::uint64_t start = platform::MonotonicMs();
    const Results results = systemHost_->SuspendThreads(batch);
    EXPECT_LT(platform::MonotonicMs() - start, 2 * kStopBoundMs);
    Results expected(threads.size() - 1, 0u);
    expected.insert(expected.end(), {std::nullopt, std::nullopt});
    EXPECT_EQ(results, expected);
    EXPECT_TRUE(first.StandIn().WaitUntilWorkersStill());
    for (std::size_t k = 0; k + 1 < threads.size(); ++k) EXPECT_EQ(threads[k]->Resume(), 1u) << k;
    EXPECT_EQ(threads.back()->Resume(), 0u);  // the sleepers' counts never changed
    EXPECT_EQ(otherSleeper->Resume(), 0u);
    EXPECT_TRUE(first.StandIn().WaitUntilAllWorkersCount());

    // Awake, both are let go and stop at the next batch.
    const std::vector<platform::ThreadHandle*> sleepers = {threads.back().get(), otherSleeper.get()};
    EXPECT_TRUE(first.WaitUntilSleeperCounts([&] { threads.back()->Resume(); }));
    EXPECT_TRUE(second.WaitUntilSleeperCounts([&] { otherSleeper->Resume(); }));
    EXPECT_EQ(systemHost_->SuspendThreads(sleepers), (Results{0u, 0u}));
    EXPECT_EQ(threads.back()->Resume(), 1u);
    EXPECT_EQ(otherSleeper->Resume(), 1u);
}

}  // namespace
