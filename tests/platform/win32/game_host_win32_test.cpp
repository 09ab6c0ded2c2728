// Windows-only checks of the game host against the stand-in game: its
// top-level window, found as the tool finds the game's.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/game_host.h"
#include "support/standin/standin_process.h"

namespace platform {
namespace {

// The game's title "迷宮探訪記" in code page 932.
constexpr const char* kGameTitle = "\x96\xc0\x8b\x7b\x92\x54\x96\x4b\x8b\x4c";

TEST(PlatformStandInWindow, FindsTheGameWindowByOwnerAndTitle) {
    auto host = CreateSystemGameHost();
    standin::StandInProcess standIn;
    ASSERT_EQ(standIn.Start(*host), "");
    // The title is compared as code page 932 bytes. A byte-wise search could
    // in general match from a trail byte; here the match must be at the start
    // of the title, which is a character boundary.
    const auto windows = standIn.Host().ListTopLevelWindows();  // its own windows alone
    const auto found = std::find_if(windows.begin(), windows.end(), [&](const WindowEntry& w) {
        return w.ownerPid == standIn.Pid() && w.title.find(kGameTitle) != std::string::npos;
    });
    ASSERT_NE(found, windows.end());
    EXPECT_EQ(found->title.rfind(kGameTitle, 0), 0u);
    EXPECT_NE(found->handle, 0u);
    EXPECT_LT(found->rect.left, found->rect.right);
    EXPECT_LT(found->rect.top, found->rect.bottom);
    EXPECT_EQ(standIn.QuitAndWait(), 0);
}

}  // namespace
}  // namespace platform
