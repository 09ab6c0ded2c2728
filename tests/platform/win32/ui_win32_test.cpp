// The Win32 UI layer against the real system (run under Wine): windows,
// painting into the off-screen bitmap, the message pump, timers, menus and
// the clipboard.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/ui/window_system.h"
#include "platform/win32/ui_test_access_win32.h"

namespace platform::ui {
namespace {

namespace access = win32::test_access;

// "テスト" in code page 932, and as UTF-16.
constexpr const char* kTestText = "\x83\x65\x83\x58\x83\x67";
constexpr const wchar_t* kTestTextWide = L"\u30C6\u30B9\u30C8";

// Records what the window reports, so tests can compare counts and ids after pumping messages. The
// window holds on to this object while it lives, so the tests declare it before the window, which
// is then destroyed first.
class RecordingEvents : public WindowEvents {
public:
    // Returning false makes CreateWindow give null, which the refused-creation test relies on.
    bool OnCreate() override {
        ++creates;
        return acceptCreate;
    }
    void OnDestroy() override { ++destroys; }
    void OnPaint(Canvas& canvas) override {
        ++paints;
        // Calling an empty std::function throws, and most tests set no painter.
        if (paint) {
            paint(canvas);
        }
    }
    void OnTimer(std::uint32_t id) override { timers.push_back(id); }
    void OnCommand(std::uint32_t id) override { commands.push_back(id); }
    void OnClose() override { ++closes; }

    bool acceptCreate = true;
    std::function<void(Canvas&)> paint;
    int creates = 0;
    int destroys = 0;
    int paints = 0;
    int closes = 0;
    std::vector<std::uint32_t> timers;
    std::vector<std::uint32_t> commands;
};

// Gives each test its own WindowSystem and a message pump with a time limit, so that an event that
// never comes fails the test instead of hanging it.
class PlatformWin32Ui : public ::testing::Test {
protected:
    // The caller owns the window. The EXPECT reports the system's error code but does not stop the
    // test, so callers still check for null.
    std::unique_ptr<Window> Create(RecordingEvents& events, WindowSpec spec = ToolSpec()) {
        std::uint32_t error = 0;
        auto window = system_->CreateWindow(spec, events, error);
        EXPECT_NE(window, nullptr) << "error " << error;
        return window;
    }

    static WindowSpec ToolSpec() {
        WindowSpec spec;
        spec.className = "VeyraUiTestWindow";
        spec.title = kTestText;
        spec.toolWindow = true;
        // Left, top, right, bottom: 300 - 100 by 220 - 120 makes the window 200 by 100, the canvas
        // size that the paint test expects.
        spec.rect = {100, 120, 300, 220};
        return spec;
    }

    // Handles waiting messages until `done` holds or the time is up; never
    // blocks in the system's wait. True when `done` held.
    bool PumpUntil(const std::function<bool()>& done, std::uint64_t timeoutMs = 5000) {
        // A monotonic clock keeps the limit right when the system time is changed.
        const std::uint64_t deadline = MonotonicMs() + timeoutMs;
        while (!done()) {
            if (MonotonicMs() > deadline) {
                return false;
            }
            // Dispatching with an empty queue could block past the deadline, so the loop sleeps
            // briefly and looks at `done` again.
            if (!system_->HasMessage()) {
                SleepMs(2);
                continue;
            }
            int exitCode = 0;
            // False means the quit message came. Its code is kept and pumping goes on until `done`
            // holds, so a test can itself wait for quitCode_.
            if (!system_->DispatchOne(exitCode)) {
                quitCode_ = exitCode;
            }
        }
        return true;
    }

    std::unique_ptr<WindowSystem> system_ = CreateSystemWindowSystem();
    std::optional<int> quitCode_;
};

TEST_F(PlatformWin32Ui, CreatesHiddenWindowsWithConvertedTitlesAndDestroysThem) {
    RecordingEvents first;
    RecordingEvents second;
    auto one = Create(first);
    // The class is registered once; a second window of it is fine.
    auto two = Create(second);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(first.creates, 1);
    EXPECT_TRUE(access::IsLiveWindow(one->Handle()));
    EXPECT_FALSE(one->IsVisible());
    EXPECT_EQ(access::WindowTitle(one->Handle()), kTestTextWide);

    one->Show(ShowCommand::kShow);
    EXPECT_TRUE(one->IsVisible());

    // Kept aside because the window's own handle reads 0 after Destroy.
    const WindowHandle handle = one->Handle();
    one->Destroy();
    EXPECT_EQ(first.destroys, 1);
    EXPECT_FALSE(access::IsLiveWindow(handle));
    EXPECT_EQ(one->Handle(), 0u);
    one->Show(ShowCommand::kShow);  // harmless once gone
    // The window is already gone, so deleting the object must not report a second destroy.
    one.reset();
    EXPECT_EQ(first.destroys, 1);

    // Deleting the object first destroys the window without telling the
    // events, which may be half gone by then.
    const WindowHandle secondHandle = two->Handle();
    two.reset();
    EXPECT_FALSE(access::IsLiveWindow(secondHandle));
    EXPECT_EQ(second.destroys, 0);
}

TEST_F(PlatformWin32Ui, RefusedCreationFailsWithoutDestroyEvent) {
    RecordingEvents events;
    events.acceptCreate = false;
    std::uint32_t error = 0;
    // The events get their OnCreate call and refuse; the caller then gets null, and no OnDestroy
    // follows for a window that never came to be.
    EXPECT_EQ(system_->CreateWindow(ToolSpec(), events, error), nullptr);
    EXPECT_EQ(events.creates, 1);
    EXPECT_EQ(events.destroys, 0);
}

TEST_F(PlatformWin32Ui, PaintsRectangleAndTextIntoTheOffscreenBitmap) {
    // Four different values, so that a pixel's color tells which drawing step left it there.
    constexpr Color kBack = 0x00FF0000;
    constexpr Color kFill = 0x000000FF;
    constexpr Color kFrame = 0x0000FF00;
    constexpr Color kText = 0x00FFFFFF;
    const Rect textRect{60, 10, 190, 90};
    // Filled in by the painter below, so they are only meaningful after a paint.
    Size narrow;
    Size wide;
    RecordingEvents events;
    events.paint = [&](Canvas& canvas) {
        EXPECT_EQ(canvas.GetSize(), (Size{200, 100}));
        // Starts one pixel outside the 200 by 100 canvas on each side; the right and bottom edges
        // are exclusive, so its border falls outside and only the fill is seen.
        canvas.Rectangle({-1, -1, 201, 101}, kBack, kBack);
        // Covers x 10 to 49 and y 10 to 39, with the frame on the outermost pixels. This is why
        // (49, 39) is frame and (50, 40) is background below.
        canvas.Rectangle({10, 10, 50, 40}, kFill, kFrame);
        canvas.SetFont({"Arial", 24, 700});
        canvas.DrawText("WWW", textRect, kTextCenter | kTextVCenter | kTextSingleLine, kText);
        narrow = canvas.TextExtent("WWW");
        wide = canvas.TextExtent("WWWWWW");
    };
    auto window = Create(events);
    ASSERT_TRUE(window);
    window->Show(ShowCommand::kShow);
    // Lets the paint caused by Show arrive first. The result is ignored, since the count is taken
    // afresh below.
    PumpUntil([&] { return events.paints > 0; }, 1000);
    const int before = events.paints;
    window->Repaint();
    // Repaint paints before it returns, exactly once, without the pump.
    EXPECT_EQ(events.paints, before + 1);

    const auto pixel = [&](int x, int y) { return access::OffscreenPixel(*window, {x, y}); };
    EXPECT_EQ(pixel(30, 25), kFill);
    EXPECT_EQ(pixel(10, 10), kFrame);
    EXPECT_EQ(pixel(49, 39), kFrame);
    EXPECT_EQ(pixel(50, 40), kBack);  // right and bottom edges are outside
    EXPECT_EQ(pixel(5, 5), kBack);
    EXPECT_EQ(pixel(199, 99), kBack);
    // The bitmap is 200 wide, so x ends at 199 and 200 has no pixel.
    EXPECT_EQ(pixel(200, 50), std::nullopt);

    // Counts pixels of the pure text color only; smoothed glyph edges are blends and do not match.
    // The low threshold of 20 leaves room for whatever font stands in for Arial.
    int textPixels = 0;
    for (int y = textRect.top; y < textRect.bottom; ++y) {
        for (int x = textRect.left; x < textRect.right; ++x) {
            textPixels += pixel(x, y) == kText ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 20);
    EXPECT_GT(narrow.width, 0);
    EXPECT_GT(narrow.height, 0);
    EXPECT_GT(wide.width, narrow.width);

    // A repaint asked for from another thread arrives through the pump.
    const int painted = events.paints;
    // Joined before pumping, so the request has been made by then and only its delivery is tested.
    std::thread([&] { window->InvalidateFromAnyThread(); }).join();
    EXPECT_TRUE(PumpUntil([&] { return events.paints > painted; }));
}

TEST_F(PlatformWin32Ui, PostedCommandReachesOnCommandBeforeQuitEndsThePump) {
    RecordingEvents events;
    auto window = Create(events);
    ASSERT_TRUE(window);
    access::PostCommandMessage(window->Handle(), 1234);
    // Win32's PostQuitMessage reaches only the calling thread's queue, so quitting from another
    // thread must find its way to the thread that pumps.
    std::thread([&] { system_->PostQuit(7); }).join();
    EXPECT_TRUE(PumpUntil([&] { return quitCode_.has_value(); }));
    EXPECT_EQ(quitCode_, 7);
    // The pump stops only once the quit code is in, so finding the command here proves that it was
    // handled first.
    EXPECT_EQ(events.commands, std::vector<std::uint32_t>{1234});
}

TEST_F(PlatformWin32Ui, CloseRequestsReachOnCloseAndLeaveTheWindowToIt) {
    RecordingEvents events;
    auto window = Create(events);
    ASSERT_TRUE(window);
    window->Show(ShowCommand::kShow);
    access::PostCloseMessage(window->Handle());
    access::PostSystemCloseCommand(window->Handle());
    EXPECT_TRUE(PumpUntil([&] { return events.closes >= 2; }));
    // A predicate that never holds simply pumps for 50 ms. Any surplus close event, such as one
    // request reported twice, would show up in this time and break the exact count of 2.
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(events.closes, 2);
    // The system's own answer (destroying the window) is not taken.
    EXPECT_TRUE(access::IsLiveWindow(window->Handle()));
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(events.destroys, 0);
}

TEST_F(PlatformWin32Ui, TimersFireUntilKilled) {
    RecordingEvents events;
    auto window = Create(events);
    ASSERT_TRUE(window);
    // Timer id 5 every 10 ms; waiting for two events shows that it repeats.
    window->SetTimer(5, 10);
    ASSERT_TRUE(PumpUntil([&] { return events.timers.size() >= 2; }));
    EXPECT_EQ(events.timers[0], 5u);
    window->KillTimer(5);
    const std::size_t fired = events.timers.size();
    // Ten periods of the killed timer pass with the pump running, so a timer still alive would add
    // to the list.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(events.timers.size(), fired);
}

TEST_F(PlatformWin32Ui, PlacementTopMostAndColorKey) {
    RecordingEvents events;
    auto window = Create(events);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetNormalRect(), (Rect{100, 120, 300, 220}));
    // Places and shows the window in one call. The new size is 120 by 60.
    window->SetNormalRect({140, 150, 260, 210}, ShowCommand::kShow);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(window->GetNormalRect(), (Rect{140, 150, 260, 210}));
    window->MoveTo({20, 30});
    // MoveTo changes the position and keeps the size: 20 + 120 = 140 and 30 + 60 = 90.
    EXPECT_EQ(window->GetNormalRect(), (Rect{20, 30, 140, 90}));

    window->SetTopMost(true);
    EXPECT_TRUE(access::IsTopMostWindow(window->Handle()));
    window->SetTopMost(false);
    EXPECT_FALSE(access::IsTopMostWindow(window->Handle()));

    window->SetColorKey(0x00123456);
    EXPECT_EQ(access::LayeredColorKey(window->Handle()), 0x00123456u);
    // No value takes the color key off again, which reads back as no key rather than as color 0.
    window->SetColorKey(std::nullopt);
    EXPECT_EQ(access::LayeredColorKey(window->Handle()), std::nullopt);
}

// Compares two menus item by item and goes down into submenus by calling itself. The size check
// must be an ASSERT: it leaves this level before the loop could index past the end of `expected`.
// The traces name the index at each level.
void ExpectSameItems(const std::vector<MenuItem>& actual, const std::vector<MenuItem>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        // For a separator only the kind counts; its text, id and flags are not compared.
        if (expected[i].kind == MenuItem::Kind::kSeparator) {
            continue;
        }
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_EQ(actual[i].id, expected[i].id);
        EXPECT_EQ(actual[i].checked, expected[i].checked);
        EXPECT_EQ(actual[i].grayed, expected[i].grayed);
        ExpectSameItems(actual[i].items, expected[i].items);
    }
}

// Covers a checked item, a grayed one, a separator and a submenu with text in code page 932. The
// first item's id, 1005, is the one the tracked-menu test expects to be chosen.
Menu SampleMenu() {
    using Kind = MenuItem::Kind;
    MenuItem submenu{Kind::kSubmenu, "Sub", 0, false, false,
                     {{Kind::kString, kTestText, 2001, true, false, {}},
                      {Kind::kString, "Inner", 2002, false, true, {}}}};
    return Menu{{{Kind::kString, "Top", 1005, true, false, {}},
                 {Kind::kString, "Off", 1006, false, true, {}},
                 {Kind::kSeparator, "", 0, false, false, {}},
                 submenu,
                 {Kind::kString, "Close", 1014, false, false, {}}}};
}

TEST_F(PlatformWin32Ui, BuildsPopupMenusFromThePlainData) {
    const Menu menu = SampleMenu();
    // The menu is turned into a system popup and read back, so anything lost on the way shows as a
    // difference from the plain data.
    ExpectSameItems(access::RebuildPopupMenu(menu).items, menu.items);
}

TEST_F(PlatformWin32Ui, TrackedMenuReturnsTheChoiceAndSendsItAsCommand) {
    RecordingEvents events;
    auto window = Create(events);
    ASSERT_TRUE(window);
    window->Show(ShowCommand::kShow);
    // Handles what showing the window left in the queue before the keys are posted.
    PumpUntil([] { return false; }, 50);
    // The keys wait in the queue for the menu's loop: down to the first
    // item, then return. Should they be ignored, the menu is cancelled after
    // a while rather than left open.
    access::PostMenuKeys(window->Handle(), 1);
    std::promise<void> returned;
    // TrackPopupMenu holds this thread until the menu closes, so only another thread can cancel a
    // menu that stays open.
    std::thread watchdog([&, done = returned.get_future()] {
        if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            access::PostCancelMode(window->Handle());
        }
    });
    const std::uint32_t chosen = window->TrackPopupMenu(SampleMenu(), {150, 150});
    // Releases the watchdog at once; without it the join would wait out the five seconds.
    returned.set_value();
    watchdog.join();
    EXPECT_EQ(chosen, 1005u);
    // The choice arrives twice: as the return value, and as a command that reaches OnCommand
    // through the pump, so it needs pumping after the menu has closed.
    EXPECT_TRUE(PumpUntil([&] { return !events.commands.empty(); }));
    EXPECT_EQ(events.commands, std::vector<std::uint32_t>{1005});
}

TEST_F(PlatformWin32Ui, ChildControlsHoldCodePage932TextAndGoWithTheirWindow) {
    RecordingEvents events;
    auto window = Create(events);
    ASSERT_TRUE(window);
    auto plain = window->CreateEditBox({5, 5, 65, 23}, EditKind::kPlain);
    auto masked = window->CreateEditBox({70, 5, 130, 23}, EditKind::kMasked);
    auto list = window->CreateDropDownList({5, 30, 205, 230});
    ASSERT_TRUE(plain && masked && list);
    // The controls are children of the window, which is why destroying it takes them along.
    EXPECT_EQ(access::ControlParent(*plain), window->Handle());
    EXPECT_FALSE(access::IsMaskedEdit(*plain));
    EXPECT_TRUE(access::IsMaskedEdit(*masked));

    plain->SetText(kTestText);
    // The control itself holds UTF-16, while SetText and GetText convert from and to code page
    // 932.
    EXPECT_EQ(access::ControlText(*plain), kTestTextWide);
    EXPECT_EQ(plain->GetText(), kTestText);
    masked->SetText("pw");
    // Masking changes only what is shown; the text reads back in full.
    EXPECT_EQ(masked->GetText(), "pw");
    plain->SetFont(FontSpec{"MS UI GOTHIC", 10, 0});
    EXPECT_TRUE(access::HasControlFont(*plain));

    list->SetEntries({"Arial", "Arial Black", kTestText});
    // Filling the list selects nothing.
    EXPECT_EQ(list->GetText(), "");
    // Both "Arial" and "Arial Black" start with this prefix, ignoring case. The search begins
    // after the first entry, so "Arial Black" wins.
    EXPECT_TRUE(list->SelectPrefix("arial"));  // from the second entry on
    EXPECT_EQ(list->GetText(), "Arial Black");
    // Needs the whole text to match, again ignoring case, so it picks "Arial" and not the longer
    // name.
    EXPECT_TRUE(list->SelectExact("ARIAL"));
    EXPECT_EQ(list->GetText(), "Arial");
    // A failed search returns false and leaves the selection as it was.
    EXPECT_FALSE(list->SelectPrefix("Times"));
    EXPECT_EQ(list->GetText(), "Arial");
    EXPECT_TRUE(list->SelectPrefix(kTestText));
    EXPECT_EQ(list->GetText(), kTestText);

    EXPECT_FALSE(system_->FontFaceNames().empty());

    // Gone with the window: the controls read empty and do nothing.
    window->Destroy();
    EXPECT_EQ(plain->GetText(), "");
    plain->SetText("x");
    EXPECT_FALSE(list->SelectExact("Arial"));
    // The control objects outlive their window here; deleting them must cope with system controls
    // that no longer exist.
    plain.reset();
    masked.reset();
    list.reset();
}

// Round trip through the real system clipboard, which replaces what it held. The text mixes
// double-byte and plain ASCII characters, so both must survive the conversion.
TEST_F(PlatformWin32Ui, ClipboardKeepsCodePage932Text) {
    const std::string text = std::string(kTestText) + " abc";
    system_->SetClipboardText(text);
    EXPECT_EQ(system_->GetClipboardText(), text);
}

}  // namespace
}  // namespace platform::ui
