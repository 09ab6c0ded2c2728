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

// The stand-in's game window; 0 when it has none.
WindowHandle GameWindowOf(standin::StandInProcess& standIn) {
    for (const WindowEntry& entry : standIn.Host().ListTopLevelWindows()) {
        if (entry.ownerPid == standIn.Pid() && entry.title.find(kGameTitle) != std::string::npos) return entry.handle;
    }
    return 0;
}

TEST(PlatformStandInWindow, IsMeasuredMovedAndSizedWithoutActivation) {
    auto host = CreateSystemGameHost();
    standin::StandInProcess standIn;
    ASSERT_EQ(standIn.Start(*host), "");
    GameHost& own = standIn.Host();
    const WindowHandle window = GameWindowOf(standIn);
    ASSERT_NE(window, 0u);
    const auto before = own.GetWindowGeometry(window);
    ASSERT_TRUE(before.has_value());
    EXPECT_LE(before->window.left, before->client.left);
    EXPECT_GE(before->window.bottom, before->client.bottom);

    ASSERT_TRUE(own.ResizeWindow(window, 400, 300));
    ASSERT_TRUE(own.MoveWindowTo(window, 40, 30));
    const auto after = own.GetWindowGeometry(window);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->window, (Rect{40, 30, 440, 330}));
    EXPECT_FALSE(own.GetWindowGeometry(0).has_value());

    auto process = own.OpenProcess(standIn.Pid());
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(process->SetPriorityClass(PriorityClass::kBelowNormal));
    EXPECT_EQ(process->GetPriorityClass(), PriorityClass::kBelowNormal);
    process.reset();
    EXPECT_EQ(standIn.QuitAndWait(), 0);
}

// Wine's null display driver has no screen to read: there the test is skipped.
TEST(PlatformStandInWindow, CaptureHasTheClientAreaSize) {
    auto host = CreateSystemGameHost();
    standin::StandInProcess standIn;
    ASSERT_EQ(standIn.Start(*host), "");
    GameHost& own = standIn.Host();
    const WindowHandle window = GameWindowOf(standIn);
    ASSERT_NE(window, 0u);
    EXPECT_FALSE(own.CaptureClientArea(0).has_value());
    const auto geometry = own.GetWindowGeometry(window);
    const auto image = own.CaptureClientArea(window);
    EXPECT_EQ(standIn.QuitAndWait(), 0);
    ASSERT_TRUE(geometry.has_value());
    if (!image) GTEST_SKIP() << "the screen cannot be read on this display";
    EXPECT_EQ(image->width, geometry->client.right - geometry->client.left);
    EXPECT_EQ(image->height, geometry->client.bottom - geometry->client.top);
    EXPECT_EQ(image->bgrx.size(), static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
}

}  // namespace
}  // namespace platform
