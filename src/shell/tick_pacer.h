#pragma once

#include <cstdint>

#include "shell/tick_clock.h"

namespace shell {

// Paces ticks 100 ms apart within a pacing window that restarts once 1,000 ms
// have passed. A late tick does not move the due times of the later ticks of
// its window: overdue ticks run back to back.
class TickPacer {
public:
    static constexpr std::uint64_t kTickPeriodMs = 100;
    static constexpr std::uint64_t kWindowMs = 1000;
    static constexpr std::uint32_t kWaitStepMs = 50;

    // Waits (in 50 ms sleeps) until the next tick is due. The first tick is
    // due at once.
    void WaitForTick(TickClock& clock);

private:
    bool firstTick_ = true;
    std::uint64_t windowStart_ = 0;
    std::uint64_t tickIndex_ = 0;
};

}  // namespace shell
