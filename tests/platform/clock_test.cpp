/*
 * Times a 50 ms sleep with the monotonic clock, accepting from 40 ms to under 5000 ms for coarse
 * timers and busy machines.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformClock, MonotonicMsAdvancesAcrossSleep) {
    platform::TimerResolutionScope resolution;
    const auto start = platform::MonotonicMs();
    platform::SleepMs(50);
    const auto elapsed = platform::MonotonicMs() - start;
    EXPECT_GE(elapsed, 40u);
    EXPECT_LT(elapsed, 5000u);
    EXPECT_GE(platform::MonotonicMs(), start + elapsed);
}

}  // namespace
