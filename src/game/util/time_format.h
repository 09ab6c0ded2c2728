#pragma once

#include <cstdint>
#include <string>

namespace game {

// Local time formatted with strftime into at most 255 characters; a result
// that does not fit gives an empty text. time 0 means now.
std::string FormatLocalTime(const std::string& format, std::int64_t time = 0);

// The game's play time, counted in sixtieths of a second, as a clock.
// Hours do not wrap at 24. Divisions truncate toward zero, so a negative
// time gives negative fields.
struct PlayClock {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};
PlayClock PlayClockOf(std::int64_t ticks);
// A play time as "hh:mm:ss" (two digits at least for each).
std::string FormatPlayClock(std::int64_t ticks);

// True when the local date of `time` (0 = now) is 1 April.
bool IsAprilFirst(std::int64_t time = 0);

}  // namespace game
