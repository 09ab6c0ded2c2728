#pragma once

#include <cstdint>
#include <string>

namespace game {

// Local time formatted with strftime into at most 255 characters; a result
// that does not fit gives an empty text. time 0 means now.
std::string FormatLocalTime(const std::string& format, std::int64_t time = 0);

// True when the local date of `time` (0 = now) is 1 April.
bool IsAprilFirst(std::int64_t time = 0);

}  // namespace game
