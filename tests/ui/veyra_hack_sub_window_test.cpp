/*
 * Tests the hack's title strip and its two information windows against the shared hack context. A
 * test writes text, columns and rows into the context, a timer in each information window picks
 * them up, and the window manager's update follows before visibility is checked. Menu choices go
 * the other way: the window leaves them in the context's menuCommand for the running hack. Nothing
 * changes until the clock is moved on and the messages are dispatched, so the order of those calls
 * matters throughout.
 */
#include "ui/veyra_hack_sub_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"
#include "ui/menu_items.h"
#include "ui/setting_window.h"
#include "ui/veyra_hack_window.h"
#include "ui/veyra_tools_window.h"
#include "ui/window_manager.h"
#include "ui_fixture.h"

using namespace ui;
using hack::HackMenuStep;
using platform::ui::MenuItem;

namespace {

constexpr std::int64_t kOrdinaryDay = 1781524800;  // 15 June 2026, noon UTC
constexpr std::uint8_t kAcceptedType = 7;
constexpr std::uint32_t kOwnCommand = 2001;

// A hack with a name, a version and, on request, one submenu of its own in
// the information window's menu; it records every menu call.
class MenuHack : public hack::VeyraHack {
public:
    // Keeps only whether a menu was there, not the menu itself, because the handle is good only
    // while the menu exists.
    struct Call {
        HackMenuStep step;
        std::int32_t value;
        bool withMenu;
    };

    // The list belongs to the test and may be null, in which case nothing is recorded.
    MenuHack(std::vector<Call>* calls, bool hasEntries) : calls_(calls), hasEntries_(hasEntries) {}
    std::string GetHackName() const override { return "Probe"; }
    std::string GetVersion() const override { return "1.2"; }
    bool CanPlayDungeon(std::uint8_t type) const override { return type == kAcceptedType; }
    // The window first asks with kQuestion, and 0 means no entries. With kInsert the value is the
    // position at which the submenu goes in. Any other step is just recorded and answered with 0.
    int SubWindowMenu(hack::HackMenuCommand& command) override {
        if (calls_ != nullptr) {
            calls_->push_back(Call{command.command, command.value, hack::MenuOfHandle(command.menu) != nullptr});
        }
        if (command.command == HackMenuStep::kQuestion) return hasEntries_ ? 1 : 0;
        if (command.command == HackMenuStep::kInsert) {
            // Built locally and then moved into the window's menu, so the hack keeps no menu of
            // its own.
            platform::ui::Menu own;
            InsertStringItem(own, 0, "Own", kOwnCommand, 0);
            InsertSubmenuItem(*hack::MenuOfHandle(command.menu), static_cast<std::uint32_t>(command.value),
                              std::move(own), "Probe");
        }
        return 0;
    }

private:
    std::vector<Call>* calls_;
    bool hasEntries_;
};

class HackInfoWindows : public UiTest {
protected:
    // A reference to the one shared context, so whatever a test sets here is what the windows
    // read.
    hack::HackContext& context_ = hack::TheHackContext();

    // Replaces the running hack; the previous one is destroyed by the assignment.
    void RunHack(std::vector<MenuHack::Call>* calls = nullptr, bool hasEntries = false) {
        context_.hack = std::make_unique<MenuHack>(calls, hasEntries);
    }
    // Moves the clock on by one period of the windows' timers.
    void TimerPeriod() {
        // Moving the clock makes the timer due, and the dispatch below lets the window handle it.
        system_->AdvanceClock(kHackInfoTimerMs);
        system_->DispatchPending();
    }
};

TEST_F(HackInfoWindows, TheStripShowsTheHackAndTheOptionsThatAreOn) {
    struct Case {
        bool hack;
        bool shikibetsu;
        bool ring;
        std::string expected;
    };
    // Without a hack the strip shows the built-in version, otherwise the hack's name and version.
    // The options add one ending between them: "+s", "+r" or, with both on, "+sr".
    const Case cases[] = {
        {false, false, false, "VeyraHack 3.18.1144 β"},
        {false, true, false, "VeyraHack 3.18.1144 β +s"},
        {true, false, false, "VeyraHack Probe 1.2"},
        {true, true, false, "VeyraHack Probe 1.2 +s"},
        {true, false, true, "VeyraHack Probe 1.2 +r"},
        {true, true, true, "VeyraHack Probe 1.2 +sr"},
    };
    VeyraHackWindow window(kOrdinaryDay);
    ASSERT_TRUE(window.Init());
    EXPECT_EQ(HeadlessOf(window).Spec().title, "VeyraHack 3.18.1144 β");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Clears the hack of the case before, which would otherwise still be named in a case
        // without one.
        context_.hack.reset();
        if (c.hack) RunHack();
        context_.OptionShikibetsu = c.shikibetsu;
        context_.OptionRing = c.ring;
        EXPECT_EQ(window.GetDisplayText(), c.expected);
    }

    // The option commands repaint the strip with the new ending.
    window.OnCommand(kCommandOptionShikibetsu);
    const platform::headless::TextRun* run = HeadlessOf(window).Frame().FindText("VeyraHack Probe 1.2 +r");
    ASSERT_NE(run, nullptr);
    // Masks the format down to the three flags of interest, so other flags do not disturb the
    // comparison.
    EXPECT_EQ(run->format & (platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine),
              platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
}

TEST_F(HackInfoWindows, ANewHackWindowStartsWithBothInformationWindowsEmptyAndHidden) {
    // Stale values stand in for what an earlier hack left behind.
    context_.infoText = "old";
    context_.networkText = "old";
    context_.subWindowColumns = context_.subWindowRows = 9;
    context_.subWindow2Columns = context_.subWindow2Rows = 9;
    // Init is not called: the constructor alone has to clear the context.
    VeyraHackWindow window(kOrdinaryDay);
    // Joining the two texts checks both at once, as the result is empty only if each is.
    EXPECT_EQ(context_.infoText + context_.networkText, "");
    EXPECT_EQ(context_.subWindowColumns + context_.subWindowRows, 0);
    EXPECT_EQ(context_.subWindow2Columns + context_.subWindow2Rows, 0);
}

// Both windows, each following its own text and size of the context.
struct Followed {
    const char* key;
    const char* className;
    const char* section;
    // Pointers to members let one test body serve both windows: context_.*f.text is infoText for
    // the first and networkText for the second.
    std::string hack::HackContextState::*text;
    std::int32_t hack::HackContextState::*columns;
    std::int32_t hack::HackContextState::*rows;
};
constexpr Followed kFollowed[] = {
    {settings::kWindowKeyHackSub, "VeyraHackSubWindow", "VeyraHackSub", &hack::HackContextState::infoText,
     &hack::HackContextState::subWindowColumns, &hack::HackContextState::subWindowRows},
    {settings::kWindowKeyHackSub2, "VeyraHackSubWindow2", "VeyraHackSub2", &hack::HackContextState::networkText,
     &hack::HackContextState::subWindow2Columns, &hack::HackContextState::subWindow2Rows},
};

// Each window runs through its whole life here: hidden at the start, shown and sized, repainted on
// change, hidden by zero rows, shown again and hidden when the hack goes. Every pass builds its
// own manager and starts its own hack.
TEST_F(HackInfoWindows, EachWindowIsShownSizedAndHiddenByItsTimer) {
    for (const Followed& f : kFollowed) {
        SCOPED_TRACE(f.key);
        // Saved as shown: the window still starts hidden.
        WriteIni(std::string("[") + f.section + "]\nShow=1\n");
        const WindowTable table{
            {settings::kWindowKeyMain, [] { return std::make_unique<VeyraToolsWindow>(); }},
            {settings::kWindowKeySetting, [] { return std::make_unique<SettingWindow>(); }},
            {f.key, [&f]() -> std::unique_ptr<BaseWindowClass> {
                 // Compares the characters; a plain == on the two keys could compare addresses.
                 if (std::string_view(f.key) == settings::kWindowKeyHackSub) {
                     return std::make_unique<VeyraHackSubWindow>();
                 }
                 return std::make_unique<VeyraHackSubWindow2>();
             }},
        };
        WindowManager manager(*system_, table);
        ASSERT_EQ(manager.Init(), 0);
        auto& info = dynamic_cast<HackInfoWindow&>(*manager.Find(f.key));
        platform::headless::HeadlessWindow& headless = HeadlessOf(info);
        EXPECT_EQ(headless.ClassName(), f.className);
        EXPECT_TRUE(headless.Spec().toolWindow);
        // One timer with id 1. The period is written out as 900, so a change of the constant is
        // noticed here.
        EXPECT_EQ(headless.Timers(), (std::map<std::uint32_t, std::uint32_t>{{1, 900}}));
        EXPECT_FALSE(info.IsShown());
        const int line = info.LineHeight();
        // The starting width has a margin of 6, the sizes taken from the context one of 2. With a
        // line height of 12 this is 606, and 15 columns by 47 rows later give 182 by 566.
        EXPECT_EQ(info.Width(), 50 * line + 6);

        RunHack();
        context_.*f.columns = 15;
        context_.*f.rows = 47;
        context_.*f.text = "first";
        // Stops one millisecond short of the period to show that nothing is taken over early; the
        // next step of 1 makes the timer due.
        system_->AdvanceClock(kHackInfoTimerMs - 1);
        system_->DispatchPending();
        EXPECT_FALSE(info.IsShown());
        system_->AdvanceClock(1);
        system_->DispatchPending();
        // The timer has taken over the text and size; visibility is looked at after this update,
        // here and below.
        manager.Update();
        system_->DispatchPending();  // the paint that showing asks for
        EXPECT_TRUE(headless.IsVisible());
        EXPECT_EQ(info.Width(), 15 * line + 2);
        EXPECT_EQ(info.Height(), 47 * line + 2);
        const platform::Rect placed = headless.Placement();
        EXPECT_EQ(placed.right - placed.left, 15 * line + 2);
        EXPECT_EQ(placed.bottom - placed.top, 47 * line + 2);
        // The drawing surface has to grow along with the window, or the text would be painted on
        // the old size.
        EXPECT_EQ(headless.Canvas().GetSize(), (platform::ui::Size{15 * line + 2, 47 * line + 2}));
        EXPECT_EQ(info.Text(), "first");
        const platform::headless::TextRun* run = headless.Frame().FindText("first");
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->format & platform::ui::kTextWordBreak, platform::ui::kTextWordBreak);

        // The same text and size: no repaint; a new text: one.
        const int paints = headless.PaintCount();
        TimerPeriod();
        EXPECT_EQ(headless.PaintCount(), paints);
        context_.*f.text = "second";
        TimerPeriod();
        EXPECT_EQ(headless.PaintCount(), paints + 1);
        EXPECT_TRUE(headless.Frame().HasText("second"));
        context_.*f.columns = 16;
        TimerPeriod();
        EXPECT_EQ(headless.PaintCount(), paints + 2);
        EXPECT_EQ(info.Width(), 16 * line + 2);

        // Zero rows hide the window, though the columns are not zero.
        context_.*f.rows = 0;
        TimerPeriod();
        manager.Update();
        EXPECT_FALSE(headless.IsVisible());
        // The columns were left at 16, so giving the rows back is enough to show the window again.
        context_.*f.rows = 47;
        TimerPeriod();
        manager.Update();
        EXPECT_TRUE(headless.IsVisible());

        // No hack: the size asked for is dropped and the window hides.
        context_.hack.reset();
        TimerPeriod();
        manager.Update();
        EXPECT_FALSE(headless.IsVisible());
        // The context itself is cleared, so a hack started later has to ask for its size again.
        EXPECT_EQ(context_.*f.columns, 0);
        EXPECT_EQ(context_.*f.rows, 0);
    }
}

TEST_F(HackInfoWindows, TheInformationMenuHoldsTheHacksEntryOnlyWhileItAppliesAndKeepsNoMenu) {
    VeyraHackSubWindow window;
    ASSERT_TRUE(window.Init());
    platform::headless::HeadlessWindow& headless = HeadlessOf(window);
    const std::vector<std::string> common{"前面表示", "透過", "-", "-", "閉じる"};
    std::vector<MenuHack::Call> calls;
    // Opens the menu by a right click and returns the texts of the newest menu shown, which is the
    // last in the list.
    auto rightClick = [&] {
        system_->PostRButtonDown(headless.Handle(), platform::ui::Point{1, 1});
        system_->DispatchPending();
        return MenuTexts(system_->ShownMenus().back().menu.items);
    };

    EXPECT_EQ(rightClick(), common);  // no hack

    // Type 8, which the probe refuses. The empty call list shows that a refused hack is not even
    // asked for entries.
    game::TheGameSnapshot().dungeonType = kAcceptedType + 1;
    RunHack(&calls, true);
    EXPECT_EQ(rightClick(), common);  // a hack that does not apply here
    EXPECT_TRUE(calls.empty());

    game::TheGameSnapshot().dungeonType = kAcceptedType;
    // Now the type fits, so the hack is asked, but its answer of 0 means that no insert step
    // follows.
    RunHack(&calls, false);
    EXPECT_EQ(rightClick(), common);  // a hack without entries
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].step, HackMenuStep::kQuestion);

    calls.clear();
    RunHack(&calls, true);
    // Queued before the click, because the menu is shown and answered while the click is
    // dispatched.
    system_->QueueMenuChoice(kOwnCommand);
    // The entry lands at index 3, between the two separators that stand side by side in the common
    // menu.
    EXPECT_EQ(rightClick(), (std::vector<std::string>{"前面表示", "透過", "-", "Probe", "-", "閉じる"}));
    EXPECT_EQ(system_->ShownMenus().back().menu.items[3].items.at(0).id, kOwnCommand);
    // At least two calls, since handing on the choice may ask the hack again.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].step, HackMenuStep::kQuestion);
    EXPECT_EQ(calls[1].step, HackMenuStep::kInsert);
    EXPECT_EQ(calls[1].value, 3);
    EXPECT_TRUE(calls[1].withMenu);
    // The choice was handed on; nothing holds the menu that is gone.
    EXPECT_EQ(context_.menuCommand.command, HackMenuStep::kExecute);
    EXPECT_EQ(context_.menuCommand.value, static_cast<std::int32_t>(kOwnCommand));
    EXPECT_EQ(context_.menuCommand.menu, hack::MenuHandle::kNone);
}

TEST_F(HackInfoWindows, CommandsReachTheRunningHackAfterTheCommonOnes) {
    VeyraHackSubWindow window;
    ASSERT_TRUE(window.Init());
    std::vector<MenuHack::Call> calls;

    // The command toggles the setting, so the test compares with the state before it and not with
    // a fixed value.
    const bool topMost = window.Settings().topMost;
    window.OnCommand(kCommandTopMost);  // no hack: the common command only
    EXPECT_NE(window.Settings().topMost, topMost);
    EXPECT_EQ(context_.menuCommand.command, HackMenuStep::kIdle);

    RunHack(&calls, true);
    // The same command now does two things: it toggles the setting back and is also handed to the
    // hack.
    window.OnCommand(kCommandTopMost);
    EXPECT_EQ(window.Settings().topMost, topMost);
    EXPECT_EQ(context_.menuCommand.command, HackMenuStep::kExecute);
    EXPECT_EQ(context_.menuCommand.value, static_cast<std::int32_t>(kCommandTopMost));

    // A hack without entries is asked, and nothing is left to run.
    RunHack(&calls, false);
    // Clears the kExecute left by the command before, which would otherwise be taken for a result
    // of this one.
    context_.menuCommand = {};
    window.OnCommand(kOwnCommand);
    // Being asked may leave another step behind, so only kExecute is ruled out.
    EXPECT_NE(context_.menuCommand.command, HackMenuStep::kExecute);

    // The network window has the common menu and commands only.
    calls.clear();
    RunHack(&calls, true);
    // With an accepted type and a hack that has entries, the empty call list below is due to the
    // window and not to a refusal.
    game::TheGameSnapshot().dungeonType = kAcceptedType;
    VeyraHackSubWindow2 network;
    ASSERT_TRUE(network.Init());
    context_.menuCommand = {};
    system_->PostRButtonDown(HeadlessOf(network).Handle(), platform::ui::Point{1, 1});
    system_->DispatchPending();
    EXPECT_EQ(MenuTexts(system_->ShownMenus().back().menu.items),
              (std::vector<std::string>{"前面表示", "透過", "-", "-", "閉じる"}));
    network.OnCommand(kOwnCommand);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(context_.menuCommand.command, HackMenuStep::kIdle);
}

using HackInfoThreads = HackInfoWindows;

// The web thread writes the information text while the GUI thread's timer
// reads it for the window.
TEST_F(HackInfoThreads, TheWebThreadLogsWhileTheTimerFollowsTheText) {
    const WindowTable table{
        {settings::kWindowKeyMain, [] { return std::make_unique<VeyraToolsWindow>(); }},
        {settings::kWindowKeySetting, [] { return std::make_unique<SettingWindow>(); }},
        {settings::kWindowKeyHackSub, [] { return std::make_unique<VeyraHackSubWindow>(); }},
    };
    WindowManager manager(*system_, table);
    ASSERT_EQ(manager.Init(), 0);
    auto& info = dynamic_cast<HackInfoWindow&>(*manager.Find(settings::kWindowKeyHackSub));
    RunHack();
    // Columns and rows are both set above zero, as zero rows would hide the window.
    context_.subWindowColumns = 20;
    context_.subWindowRows = 10;
    hack::VeyraHackSubWindowMessageControl messages;
    // Keeps just the newest message, so the final text is known exactly: "299" and its line end.
    messages.maximum = 1;
    // Written by the web thread and read by the loop below, so it has to be atomic. It is set
    // after the last message.
    std::atomic<bool> done{false};
    // Only the messages are added on this thread; the clock, the timer and the window stay on the
    // test's own thread.
    std::thread web([&] {
        for (int k = 0; k < 300; ++k) messages.AddMessage(std::to_string(k));
        done = true;
    });
    while (!done) TimerPeriod();
    // A thread must be joined before it is destroyed, or the program is terminated.
    web.join();
    // The loop's last period may have read the text before message 299 came in, so one more is
    // needed after the join.
    TimerPeriod();
    EXPECT_EQ(info.Text(), "299\n");
}

}  // namespace
