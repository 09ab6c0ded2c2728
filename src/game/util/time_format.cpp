/*
 * Formats wall-clock times through the C library and play times through integer division.
 * IsAprilFirst compares the month and day from FormatLocalTime, so a time that cannot be converted
 * counts as not 1 April.
 */
#include "game/util/time_format.h"

#include <ctime>
#include <mutex>

#include "game/util/brace_format.h"

namespace game {

std::string FormatLocalTime(const std::string& format, std::int64_t time) {
    std::time_t when = time == 0 ? std::time(nullptr) : static_cast<std::time_t>(time);
    std::tm local{};
    {
        // std::localtime shares one buffer.
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        const std::tm* converted = std::localtime(&when);
        if (!converted) return {};
        // The copy is made under the lock because the next conversion overwrites the shared
        // buffer.
        local = *converted;
    }
    char buffer[256];
    std::size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &local);
    return std::string(buffer, length);
}

PlayClock PlayClockOf(std::int64_t ticks) {
    constexpr std::int64_t kTicksPerSecond = 60;
    constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    // 223500 ticks give 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds.
    return {ticks / kTicksPerHour, ticks / kTicksPerMinute % 60, ticks / kTicksPerSecond % 60};
}

std::string FormatPlayClock(std::int64_t ticks) {
    const PlayClock clock = PlayClockOf(ticks);
    return BraceFormat("{:02d}:{:02d}:{:02d}", {clock.hours, clock.minutes, clock.seconds});
}

bool IsAprilFirst(std::int64_t time) { return FormatLocalTime("%m%d", time) == "0401"; }

}  // namespace game
