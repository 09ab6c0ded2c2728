// Season's message log and information window.

#include <gtest/gtest.h>

#include <string>

#include "season_fixture.h"

namespace sim {
namespace {

// Checks the text of the information window and the names it gives the seasons. One test overfills
// the message log and compares the whole window text; the other walks the season values, including
// one past winter.
TEST_F(SeasonTest, TheWindowShowsTheSeasonTheTemperatureAndTheLast17Messages) {
    Season& hack = Play(12);
    hack.season = Season::kWinter;
    hack.feltTemperature = -5;
    hack.messages.clear();
    // Eighteen messages go in, one more than the log keeps, so m1 must drop out and m2 lead the
    // list.
    for (int n = 1; n <= 18; ++n) hack.AddMessage("m" + std::to_string(n));
    hack.UpdateSubWindowText();

    std::string expected = "今の季節は 冬 、体感温度 -5 ℃です。\n";
    expected += "--------------------------------------------\n";
    for (int n = 2; n <= 18; ++n) expected += " 12F:m" + std::to_string(n) + "\n";
    EXPECT_EQ(InfoText(), expected);
    EXPECT_EQ(hack.messages.size(), 17u);
}

TEST_F(SeasonTest, SeasonNamesFollowTheSeasonAndAnUnknownOneIsAMystery) {
    Season& hack = Play();
    const char* const names[] = {"春", "夏", "秋", "冬", "謎"};
    // Value 4 is no season and must give the fifth name, not read past the four.
    for (int s = 0; s < 5; ++s) {
        hack.season = s;
        EXPECT_EQ(hack.GetSeasonName(), names[s]) << s;
    }
}

}  // namespace
}  // namespace sim
