// Freezing a thread that cannot stop: the stand-in's sleeper, waiting
// uninterruptibly for a vfork child.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/game_host.h"
#include "support/standin/standin_layout.h"
#include "support/standin/standin_process.h"

namespace {

constexpr std::uint32_t kSleepMs = 600;

class PlatformLinuxLateStop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(standIn_.Start(*systemHost_), "");
        ASSERT_TRUE(standIn_.Process().Read(standin::kSleeperTidAddress, &sleeperTid_, sizeof sleeperTid_));
        ASSERT_NE(sleeperTid_, 0u);
    }

    char SleeperState() {
        std::ifstream in("/proc/" + std::to_string(standIn_.Pid()) + "/task/" + std::to_string(sleeperTid_) + "/stat");
        const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close = stat.rfind(')');
        return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
    }

    std::uint32_t SleeperCounter() {
        std::uint32_t counter = 0;
        standIn_.Process().Read(standin::kSleeperCounterAddress, &counter, sizeof counter);
        return counter;
    }

    std::unique_ptr<platform::GameHost> systemHost_ = platform::CreateSystemGameHost();
    standin::StandInProcess standIn_;
    std::uint32_t sleeperTid_ = 0;
};

TEST_F(PlatformLinuxLateStop, SuspendGivesUpInTimeAndTheThreadRunsOn) {
    auto sleeper = standIn_.Host().OpenThread(standIn_.Pid(), sleeperTid_);
    ASSERT_NE(sleeper, nullptr);
    ASSERT_EQ(sleeper->Suspend(), 0u);  // a thread that can stop stops
    ASSERT_EQ(sleeper->Resume(), 1u);

    ASSERT_TRUE(standIn_.WaitUntilAllWorkersCount());
    const std::uint32_t request = kSleepMs;
    ASSERT_TRUE(standIn_.Process().Write(standin::kSleepRequestAddress, &request, sizeof request));
    const std::uint64_t deadline = platform::MonotonicMs() + 5000;
    while (SleeperState() != 'D' && platform::MonotonicMs() < deadline) platform::SleepMs(1);
    ASSERT_EQ(SleeperState(), 'D');

    const std::uint64_t start = platform::MonotonicMs();
    EXPECT_EQ(sleeper->Suspend(), std::nullopt);
    EXPECT_LT(platform::MonotonicMs() - start, kSleepMs / 2);
    EXPECT_EQ(sleeper->Suspend(), std::nullopt);  // still asleep: no second wait
    EXPECT_EQ(sleeper->Resume(), 0u);             // its count never changed
    EXPECT_TRUE(standIn_.WaitUntilAllWorkersCount());  // the others were never held

    // Once awake it runs on: its late stop is let go at the next call.
    const std::uint32_t before = SleeperCounter();
    bool counting = false;
    while (!counting && platform::MonotonicMs() < start + kSleepMs + 5000) {
        platform::SleepMs(20);
        sleeper->Resume();  // as the next tick would
        counting = SleeperCounter() != before;
    }
    EXPECT_TRUE(counting);
    EXPECT_EQ(sleeper->Suspend(), 0u);
    EXPECT_EQ(sleeper->Resume(), 1u);
}

}  // namespace
