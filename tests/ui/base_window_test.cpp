/*
 * Puts a small probe window on the headless window system and follows its placement, flags, menu,
 * painting and settings through the calls a real window would get. Input is posted to the system
 * and takes effect at DispatchPending, while direct calls such as OnCommand act at once. Expected
 * rectangles come from one rule: a cell is the font height plus 2, and the window is 10 by 2 cells
 * plus 6 in each direction. Tests of saved settings end the window's scope or redraw it before
 * they read the file.
 */
#include "ui/base_window.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace settings;
using namespace ui;

namespace {

using platform::Rect;
namespace ui = platform::ui;

using BaseWindow = UiTest;

// With no settings file content of its own, the window shows the defaults: position 300, 300,
// hidden, topmost on and transparency off. Later tests toggle from these.
TEST_F(BaseWindow, FreshSettingsPlaceTheWindowAt300WithItsCellSize) {
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    auto& headless = HeadlessOf(window);
    // Font 14 high: cells of 16, 10 x 2 cells plus 6.
    EXPECT_EQ(window.LineHeight(), 16);
    EXPECT_EQ(headless.Placement(), (Rect{300, 300, 300 + 166, 300 + 38}));
    EXPECT_EQ(headless.LastShowCommand(), ui::ShowCommand::kHide);
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(headless.TopMost());
    EXPECT_EQ(headless.ColorKey(), std::nullopt);
    EXPECT_EQ(headless.ClassName(), "Probe");
    EXPECT_EQ(headless.Spec().title, "Probe title");
}

// The two toggles turn topmost off and transparency on, the opposite of the defaults, so a reload
// that fell back to defaults would be noticed. The negative left edge shows that the sign survives
// the file.
TEST_F(BaseWindow, PlacementFlagsAndPresetSurviveASaveAndLoad) {
    WriteIni("[VeyraTime]\nBackColor=RGB(10,20,30)\n[Other]\nKeep=1\n");
    {
        ProbeWindow window;
        ASSERT_TRUE(window.Init());
        HeadlessOf(window).MoveTo(ui::Point{-40, 1200});
        window.OnCommand(kCommandTopMost);
        window.OnCommand(kCommandTransparency);
        window.OnCommand(1013);  // a preset no window offers is still kept
        window.SetShown(true);
    }
    EXPECT_EQ(IniValue("VeyraTime", "WindowLeft"), "-40");
    EXPECT_EQ(IniValue("VeyraTime", "WindowTop"), "1200");
    EXPECT_EQ(IniValue("VeyraTime", "Position"), "1013");
    EXPECT_EQ(IniValue("Other", "Keep"), "1");
    // The order counts as well: BackColor was in the file and stays first, and the missing keys
    // follow it. The other section is left alone.
    EXPECT_EQ(KeysOf("VeyraTime"),
              (std::vector<std::string>{"BackColor", "MainColor", "SubColor", "FontSize", "FontWeight", "FontName",
                                        "Show", "TopMost", "Transparency", "WindowTop", "WindowLeft", "Position"}));

    ProbeWindow again;
    ASSERT_TRUE(again.Init());
    auto& headless = HeadlessOf(again);
    EXPECT_EQ(headless.Placement(), (Rect{-40, 1200, -40 + 166, 1200 + 38}));
    EXPECT_TRUE(again.IsShown());
    EXPECT_FALSE(headless.TopMost());
    // Red is the low byte of a colour, so RGB(10,20,30) becomes 0x1E140A. Transparency uses the
    // background colour as the key.
    EXPECT_EQ(headless.ColorKey(), std::optional<ui::Color>(0x1E140Au));
    EXPECT_EQ(again.Settings().position, 1013);
}

TEST_F(BaseWindow, TopMostAndTransparencyToggleOnTheWindow) {
    WriteIni("[VeyraTime]\nBackColor=RGB(1,2,3)\n");
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    auto& headless = HeadlessOf(window);
    // Taken after Init, so that only paints caused by the commands count.
    const int paints = headless.PaintCount();

    system_->PostCommand(headless.Handle(), kCommandTransparency);
    system_->PostCommand(headless.Handle(), kCommandTopMost);
    system_->DispatchPending();
    EXPECT_EQ(headless.ColorKey(), std::optional<ui::Color>(0x030201u));
    EXPECT_FALSE(headless.TopMost());
    EXPECT_GT(headless.PaintCount(), paints);

    // The same commands a second time lead back to the starting state, which makes them toggles
    // and not setters.
    system_->PostCommand(headless.Handle(), kCommandTransparency);
    system_->PostCommand(headless.Handle(), kCommandTopMost);
    system_->DispatchPending();
    EXPECT_EQ(headless.ColorKey(), std::nullopt);
    EXPECT_TRUE(headless.TopMost());
}

// The foreign rectangle is 350 by 440. After the drag its corner at 50, 60 is kept but the size is
// back to 166 by 38.
TEST_F(BaseWindow, DragKeepsTheSize) {
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    auto& headless = HeadlessOf(window);
    // As if the system had resized the window on the way.
    headless.SetNormalRect(Rect{50, 60, 400, 500}, ui::ShowCommand::kShow);
    system_->PostLButtonDown(headless.Handle(), ui::Point{3, 3});
    system_->DispatchPending();
    EXPECT_EQ(headless.DragCount(), 1);
    EXPECT_EQ(headless.Placement(), (Rect{50, 60, 50 + 166, 60 + 38}));
    EXPECT_TRUE(headless.IsVisible());
}

TEST_F(BaseWindow, CommonPopupHasTwoSeparatorsBeforeCloseAndItsChoiceArrives) {
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    window.SetShown(true);
    auto& headless = HeadlessOf(window);
    system_->SetCursorPosition(ui::Point{640, 480});
    // Queued before the click, because the menu is shown and answered while the messages are
    // dispatched.
    system_->QueueMenuChoice(kCommandHide);
    system_->PostRButtonDown(headless.Handle(), ui::Point{1, 1});
    system_->DispatchPending();

    ASSERT_EQ(system_->ShownMenus().size(), 1u);
    const auto& shown = system_->ShownMenus()[0];
    // The menu opens at the cursor's screen position, not at the 1, 1 of the click.
    EXPECT_EQ(shown.where, (ui::Point{640, 480}));
    using Kind = ui::MenuItem::Kind;
    const auto& items = shown.menu.items;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "前面表示");
    EXPECT_EQ(items[0].id, kCommandTopMost);
    EXPECT_TRUE(items[0].checked);
    EXPECT_EQ(items[1].text, "透過");
    EXPECT_EQ(items[1].id, kCommandTransparency);
    EXPECT_FALSE(items[1].checked);
    // Nothing stands between the two separators here, so they are neighbours.
    EXPECT_EQ(items[2].kind, Kind::kSeparator);
    EXPECT_EQ(items[3].kind, Kind::kSeparator);
    EXPECT_EQ(items[4].text, "閉じる");
    EXPECT_EQ(items[4].id, kCommandHide);
    EXPECT_FALSE(window.IsShown());
}

// The shown flag and the visibility on screen are separate: Redraw leaves the flag on while the
// window stays invisible, and ApplyShown brings the two together.
TEST_F(BaseWindow, RedrawTakesTheNewDesignAndKeepsTheShownFlag) {
    ProbeWindow window(std::string("Probe"), nullptr, ui::ShowCommand::kShow);
    ASSERT_TRUE(window.Init());
    auto& headless = HeadlessOf(window);
    window.Design().fontSize = 30;
    window.Design().mainColor = 0x123456;

    // Answers the new line height, 30 + 2 = 32, which makes the window 326 by 70.
    EXPECT_EQ(window.Redraw(), 32);
    EXPECT_TRUE(window.IsShown());
    EXPECT_FALSE(headless.IsVisible());  // until the next window pass
    EXPECT_EQ(headless.Placement(), (Rect{300, 300, 300 + 10 * 32 + 6, 300 + 2 * 32 + 6}));
    EXPECT_EQ(headless.Frame().texts.back().font.height, 30);
    EXPECT_EQ(headless.Frame().texts.back().color, 0x123456u);
    // Read while the window still exists, so the redraw itself has saved the design.
    EXPECT_EQ(IniValue("VeyraTime", "FontSize"), "30");

    window.ApplyShown();
    EXPECT_TRUE(headless.IsVisible());
}

TEST_F(BaseWindow, CreationFailureIsReportedWithClassAndErrorNumber) {
    ProbeWindow window;
    // Has to be set before Init, which makes the window; the number given here must come back in
    // the message.
    system_->FailNextCreateWindow(1400);
    EXPECT_FALSE(window.Init());
    EXPECT_FALSE(window.IsCreated());
    ASSERT_EQ(system_->MessageBoxes().size(), 1u);
    EXPECT_EQ(system_->MessageBoxes()[0].text, "CreateWindowEx\nClassName:Probe\nErrorCode:1400");
    EXPECT_EQ(system_->MessageBoxes()[0].caption, "VeyraTools");
    EXPECT_EQ(system_->MessageBoxes()[0].kind, ui::MessageBoxKind::kInformation);
}

TEST_F(BaseWindow, AWindowThatNeverLoadedItsSettingsSavesNothing) {
    WriteIni("[VeyraTime]\nWindowLeft=5\n");
    {
        ProbeWindow window;
        system_->FailNextCreateWindow(8);
        EXPECT_FALSE(window.Init());
    }
    // Compares the whole text, so an added key would fail as well as a changed WindowLeft. The
    // scope above ends first to include whatever the window does when it goes.
    EXPECT_EQ(RawIni(), "[VeyraTime]\nWindowLeft=5\n");
}

// Unlike a drag, MoveTo keeps whatever size the window has. After the rectangle is set to 150 by
// 100, a move to the same place changes nothing and a move to 10, 700 gives 10, 700, 160, 800.
TEST_F(BaseWindow, MoveToMovesWithoutSizing) {
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    auto& headless = HeadlessOf(window);
    window.MoveTo(-50, 700);
    EXPECT_EQ(headless.Placement(), (Rect{-50, 700, -50 + 166, 700 + 38}));
    headless.SetNormalRect(Rect{-50, 700, 100, 800}, ui::ShowCommand::kShow);
    window.MoveTo(-50, 700);
    EXPECT_EQ(headless.Placement(), (Rect{-50, 700, 100, 800}));
    window.MoveTo(10, 700);
    EXPECT_EQ(headless.Placement(), (Rect{10, 700, 160, 800}));
}

TEST_F(BaseWindow, CommonMenuChecksFollowTopMostAndTransparency) {
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    window.OnCommand(kCommandTopMost);
    window.OnCommand(kCommandTransparency);
    ui::Menu menu;
    // Starting from 0 the answer is 3, matching the two items and the separator that were added.
    EXPECT_EQ(window.AddCommonMenuHead(menu, 0), 3u);
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].text, "前面表示");
    EXPECT_FALSE(menu.items[0].checked);
    EXPECT_EQ(menu.items[1].text, "透過");
    EXPECT_TRUE(menu.items[1].checked);
    EXPECT_EQ(menu.items[2].kind, ui::MenuItem::Kind::kSeparator);
}

// A settings file broken by hand while the program runs: the redraw fails,
// the window still is to be shown and the file is kept.
TEST_F(BaseWindow, RedrawThatCannotReloadKeepsTheShownFlag) {
    ProbeWindow window(std::string("Probe"), nullptr, ui::ShowCommand::kShow);
    ASSERT_TRUE(window.Init());
    ASSERT_TRUE(window.IsShown());
    // The key Show stands twice, which the reload rejects with an exception. The unchanged text
    // afterwards shows that the failed redraw did not save over it.
    const std::string broken = "[VeyraTime]\nShow=1\nShow=0\n";
    WriteIni(broken);
    EXPECT_THROW(window.Redraw(), std::exception);
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(RawIni(), broken);
}

// Unbounded, 2147483600 plus the width of 1026 would pass the largest int, and the smallest int
// has no positive counterpart. The position is held to the range of a signed 16-bit number before
// the size is added.
TEST_F(BaseWindow, PositionAndFontSizeAtTheEndsOfIntAreBoundedBeforeSizing) {
    WriteIni("[VeyraTime]\nWindowLeft=2147483600\nWindowTop=-2147483648\nFontSize=-2147483648\n");
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    // Font height 100 either way: cells of 102.
    EXPECT_EQ(window.LineHeight(), 102);
    EXPECT_EQ(HeadlessOf(window).Placement(), (Rect{32767, -32768, 32767 + 10 * 102 + 6, -32768 + 2 * 102 + 6}));
}

}  // namespace
