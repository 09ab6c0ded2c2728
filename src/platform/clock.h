#pragma once

#include <cstdint>

namespace platform {

// Monotonic milliseconds since an arbitrary start; never wraps.
std::uint64_t MonotonicMs();
void SleepMs(std::uint32_t ms);

// Asks for a 1 ms timer resolution while it lives.
class TimerResolutionScope {
public:
    TimerResolutionScope();
    ~TimerResolutionScope();
    TimerResolutionScope(const TimerResolutionScope&) = delete;
    TimerResolutionScope& operator=(const TimerResolutionScope&) = delete;
};

}  // namespace platform
