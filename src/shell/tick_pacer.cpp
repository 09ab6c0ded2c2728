/*
 * Sleeps until a due time counted from the window's start, not from the previous tick.
 */
#include "shell/tick_pacer.h"

namespace shell {

void TickPacer::WaitForTick(TickClock& clock) {
    ++tickIndex_;
    if (firstTick_) {
        firstTick_ = false;
        windowStart_ = clock.NowMs();
        tickIndex_ = 0;
        return;
    }
    const std::uint64_t due = windowStart_ + kTickPeriodMs * tickIndex_;
    std::uint64_t now = clock.NowMs();
    while (now <= due) {
        clock.SleepMs(kWaitStepMs);
        now = clock.NowMs();
    }
    // With a window start of 5000, tick 10 is due at 6000 and leaves the wait at 6001 or later,
    // which restarts the window.
    if (now - windowStart_ >= kWindowMs) {
        windowStart_ = now;
        tickIndex_ = 0;
    }
}

}  // namespace shell
