/*
 * Forwards the loop's time and sleep requests to the platform's monotonic clock and sleep.
 */
#include "shell/tick_clock.h"

#include "platform/clock.h"

namespace shell {

std::uint64_t SystemTickClock::NowMs() {
    return platform::MonotonicMs();
}

void SystemTickClock::SleepMs(std::uint32_t ms) {
    platform::SleepMs(ms);
}

}  // namespace shell
