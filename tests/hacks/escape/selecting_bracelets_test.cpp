#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hacks/escape/selecting_bracelets_fixture.h"

namespace {

using game::ItemRecord;

class SelectingBraceletsTest : public sim::SelectingBraceletsTest {};

// The Part's five-line file: 110, 89 and 99 (the repeated line ignored, the fifth never reached), then 148.
TEST_F(SelectingBraceletsTest, FileChoosesUpToThreeBracelets) {
    WriteSelection("気力の腕輪\n気力の腕輪\n透視の腕輪\nとうぞくの腕輪\nたかとびの腕輪\n");
    EXPECT_EQ(KindsOf(StartAdventure()), (std::vector<std::uint16_t>{110, 89, 99, 148}));
}

}  // namespace
