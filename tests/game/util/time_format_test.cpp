#include "game/util/time_format.h"

#include <string>

#include <gtest/gtest.h>

using namespace game;

// 2020-07-15 12:00:00 UTC: the same year, month and day in every time zone
// from UTC-11 to UTC+11.
constexpr std::int64_t kMidJuly2020 = 1594814400;

TEST(FormatLocalTime, FormatsTheGivenTimeInLocalTime) {
    EXPECT_EQ(FormatLocalTime("%Y/%m/%d", kMidJuly2020), "2020/07/15");
    EXPECT_EQ(FormatLocalTime("[%Y]", kMidJuly2020), "[2020]");
}

TEST(FormatLocalTime, ZeroMeansNow) {
    const std::string year = FormatLocalTime("%Y");
    ASSERT_EQ(year.size(), 4u);
    EXPECT_GE(year, "2026");
    EXPECT_NE(year, FormatLocalTime("%Y", kMidJuly2020));
}

TEST(FormatLocalTime, AResultOverTheLimitIsEmpty) {
    EXPECT_EQ(FormatLocalTime(std::string(255, 'x'), kMidJuly2020), std::string(255, 'x'));
    EXPECT_EQ(FormatLocalTime(std::string(256, 'x'), kMidJuly2020), "");
    // 252 characters and a four-digit year.
    const std::string longFormat = std::string(252, 'x').append("%Y");
    EXPECT_EQ(FormatLocalTime(longFormat, kMidJuly2020), "");
}
