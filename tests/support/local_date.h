#pragma once

// Calendar times for tests of rules that read the local date.
//
//   hack::TheHackContext().calendarTime = sim::LocalNoon(2027, 4, 1);

#include <cstdint>
#include <ctime>

namespace sim {

// Noon of a local date, so no time zone moves it to another day.
inline std::int64_t LocalNoon(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&date));
}

}  // namespace sim
