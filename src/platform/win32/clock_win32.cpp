#include "platform/clock.h"

#include <windows.h>
#include <mmsystem.h>

namespace platform {

std::uint64_t MonotonicMs() {
    static const std::uint64_t frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return static_cast<std::uint64_t>(value.QuadPart);
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    const auto ticks = static_cast<std::uint64_t>(counter.QuadPart);
    // Split so that ticks * 1000 cannot overflow.
    return ticks / frequency * 1000 + ticks % frequency * 1000 / frequency;
}

void SleepMs(std::uint32_t ms) { Sleep(ms); }

TimerResolutionScope::TimerResolutionScope() { timeBeginPeriod(1); }

// Harmless when the request above failed: the system then refuses this too.
TimerResolutionScope::~TimerResolutionScope() { timeEndPeriod(1); }

}  // namespace platform
