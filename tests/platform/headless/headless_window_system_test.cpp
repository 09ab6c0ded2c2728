/*
 * Drives a window system without a screen by hand and checks what its windows tell their handlers.
 * A test creates windows whose events go into a RecordingEvents log, then posts messages, moves
 * the system's own clock or queues scripted answers. Posted messages, timers and requested paints
 * wait until DispatchPending or DispatchOne delivers them, while creation, Repaint and Destroy act
 * at once. Answers for message boxes, menus and dialogs have to be queued before the call that
 * uses them; with none queued the call gives a harmless default.
 */
#include "platform/headless/headless_window_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::Rect;
using platform::headless::HeadlessWindow;
using platform::headless::HeadlessWindowSystem;
using platform::ui::Canvas;
using platform::ui::MessageBoxAnswer;
using platform::ui::MessageBoxKind;
using platform::ui::Point;
using platform::ui::ShowCommand;
using platform::ui::WindowSpec;

// Records what the window is told, as "event:argument".
class RecordingEvents : public platform::ui::WindowEvents {
public:
    bool OnCreate() override {
        log.push_back("create");
        return acceptCreate;
    }
    void OnDestroy() override { log.push_back("destroy"); }
    // Without a paint callback only the log entry is made. The callback is looked up at each
    // paint, so a test can swap it between two paints.
    void OnPaint(Canvas& canvas) override {
        log.push_back("paint");
        if (paint) {
            paint(canvas);
        }
    }
    void OnTimer(std::uint32_t id) override { log.push_back("timer:" + std::to_string(id)); }
    void OnLButtonDown(Point where) override { log.push_back("lbutton:" + std::to_string(where.x)); }
    void OnCommand(std::uint32_t id) override { log.push_back("command:" + std::to_string(id)); }
    void OnClose() override { log.push_back("close"); }

    bool acceptCreate = true;
    std::function<void(Canvas&)> paint;
    std::vector<std::string> log;
};

WindowSpec Spec(const std::string& className) {
    WindowSpec spec;
    spec.className = className;
    spec.title = className + " title";
    return spec;
}

class PlatformHeadlessWindowSystem : public ::testing::Test {
protected:
    // Gives a reference to a window that owned_ keeps alive; it dangles once that entry is
    // removed. The vector may grow meanwhile, since it moves the pointers and not the windows.
    HeadlessWindow& Create(RecordingEvents& events, const std::string& className = "Test") {
        std::uint32_t error = 0;
        owned_.push_back(system_.CreateWindow(Spec(className), events, error));
        EXPECT_NE(owned_.back(), nullptr);
        return static_cast<HeadlessWindow&>(*owned_.back());
    }

    // Declared before owned_, so the windows are deleted before the system they came from.
    HeadlessWindowSystem system_;
    // These windows outlive the recorders, which are locals of the test bodies. That works because
    // deleting a window does not call OnDestroy.
    std::vector<std::unique_ptr<platform::ui::Window>> owned_;
};

TEST_F(PlatformHeadlessWindowSystem, CreationRunsOnCreateAndFailsWhenRefused) {
    RecordingEvents refused;
    refused.acceptCreate = false;
    std::uint32_t error = 0;
    // A refusal runs OnDestroy after OnCreate, gives no window and sets a fixed error code.
    EXPECT_EQ(system_.CreateWindow(Spec("Refused"), refused, error), nullptr);
    EXPECT_EQ(error, HeadlessWindowSystem::kCreateRefusedError);
    EXPECT_EQ(refused.log, (std::vector<std::string>{"create", "destroy"}));

    RecordingEvents injected;
    // Strikes the next creation only, and before OnCreate runs, hence the empty log; the two
    // windows created below succeed.
    system_.FailNextCreateWindow(1407);
    EXPECT_EQ(system_.CreateWindow(Spec("Injected"), injected, error), nullptr);
    EXPECT_EQ(error, 1407u);
    EXPECT_TRUE(injected.log.empty());

    RecordingEvents first;
    RecordingEvents second;
    HeadlessWindow& a = Create(first, "First");
    HeadlessWindow& b = Create(second, "Second");
    EXPECT_EQ(first.log, (std::vector<std::string>{"create"}));
    EXPECT_NE(a.Handle(), b.Handle());
    EXPECT_FALSE(a.IsVisible());
    EXPECT_EQ(a.Placement(), (Rect{300, 300, 500, 400}));
    EXPECT_EQ(system_.FindWindow("Second"), &b);
    EXPECT_EQ(system_.FindWindow(a.Handle()), &a);
    EXPECT_EQ(system_.FindWindow("Refused"), nullptr);
    // Neither failed creation leaves a trace here: the list holds only the two that succeeded, in
    // order of creation.
    EXPECT_EQ(system_.CreatedClassNames(), (std::vector<std::string>{"First", "Second"}));

    // Second goes first, as the deleted names show. From here on a and b refer to deleted windows.
    owned_.pop_back();
    owned_.pop_back();
    EXPECT_TRUE(system_.Windows().empty());
    EXPECT_EQ(system_.DeletedClassNames(), (std::vector<std::string>{"Second", "First"}));
    EXPECT_EQ(first.log, (std::vector<std::string>{"create"}));  // deletion alone does not destroy
}

TEST_F(PlatformHeadlessWindowSystem, WindowKeepsItsPlacementAndLooks) {
    RecordingEvents events;
    HeadlessWindow& window = Create(events);
    window.SetNormalRect(Rect{10, 20, 110, 70}, ShowCommand::kShowNormal);
    EXPECT_TRUE(window.IsVisible());
    // Moves the corner and keeps the size: the 100 by 50 rectangle now ends at -5 + 100 = 95 and
    // 40 + 50 = 90.
    window.MoveTo(Point{-5, 40});
    EXPECT_EQ(window.GetNormalRect(), (Rect{-5, 40, 95, 90}));
    window.Show(ShowCommand::kHide);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(window.LastShowCommand(), ShowCommand::kHide);

    window.SetTopMost(true);
    window.SetColorKey(0x00123456);
    window.BeginDrag();
    EXPECT_TRUE(window.TopMost());
    EXPECT_EQ(window.ColorKey(), 0x00123456u);
    EXPECT_EQ(window.DragCount(), 1);
    window.SetColorKey(std::nullopt);
    EXPECT_FALSE(window.ColorKey().has_value());

    system_.PostCommand(window.Handle(), 5);
    window.Destroy();
    // A second Destroy does nothing: the log ends with a single "destroy".
    window.Destroy();
    EXPECT_TRUE(window.IsDestroyed());
    EXPECT_EQ(system_.DispatchPending(), 0u);  // the destroyed window's messages are gone
    EXPECT_EQ(events.log, (std::vector<std::string>{"create", "destroy"}));
}

TEST_F(PlatformHeadlessWindowSystem, CloseRequestOnlyReachesOnClose) {
    RecordingEvents events;
    HeadlessWindow& window = Create(events);
    window.Show(ShowCommand::kShow);
    system_.PostClose(window.Handle());
    system_.PostCommand(window.Handle(), 9);
    EXPECT_EQ(system_.DispatchPending(), 3u);
    EXPECT_EQ(events.log, (std::vector<std::string>{"create", "paint", "close", "command:9"}));
    // What a close does is the handler's to say: the window stays as it was.
    EXPECT_TRUE(window.IsVisible());
    EXPECT_FALSE(window.IsDestroyed());
}

TEST_F(PlatformHeadlessWindowSystem, PaintingRecordsTheFrameAsADisplayList) {
    const std::string text = "\x83\x5C\x95\x5C ok";  // CP932 with '\' trail bytes
    RecordingEvents events;
    events.paint = [&](Canvas& canvas) {
        canvas.Rectangle(Rect{-1, -1, 101, 41}, 0x000000FF, 0x00FFFFFF);
        canvas.SetFont({"Gothic", 14, 700});
        canvas.DrawText(text, Rect{1, 1, 99, 39}, platform::ui::kTextCenter | platform::ui::kTextNoClip, 0x00ABCDEF);
    };
    HeadlessWindow& window = Create(events);
    EXPECT_EQ(window.PaintCount(), 0);
    // Paints at once, though the window was never shown and nothing is dispatched.
    window.Repaint();

    const auto& frame = window.Frame();
    ASSERT_EQ(frame.rectangles.size(), 1u);
    EXPECT_EQ(frame.rectangles[0].rect, (Rect{-1, -1, 101, 41}));
    EXPECT_EQ(frame.rectangles[0].fill, 0x000000FFu);
    const auto* run = frame.FindText(text);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->rect, (Rect{1, 1, 99, 39}));
    EXPECT_EQ(run->font, (platform::ui::FontSpec{"Gothic", 14, 700}));
    EXPECT_EQ(run->format, platform::ui::kTextCenter | platform::ui::kTextNoClip);
    EXPECT_EQ(run->color, 0x00ABCDEFu);
    // Order numbers run across both lists, so the test can tell that the text was drawn over the
    // box.
    EXPECT_LT(frame.rectangles[0].order, run->order);

    // The next paint replaces the frame; the selected font stays.
    events.paint = [](Canvas& canvas) { canvas.DrawText("b", Rect{}, 0, 1); };
    window.Repaint();
    EXPECT_EQ(window.PaintCount(), 2);
    ASSERT_EQ(window.Frame().texts.size(), 1u);
    EXPECT_TRUE(window.Frame().rectangles.empty());
    EXPECT_EQ(window.Frame().texts[0].font.height, 14);
}

TEST_F(PlatformHeadlessWindowSystem, PaintRequestsFromAnyThreadComeAsOnePaint) {
    RecordingEvents events;
    HeadlessWindow& window = Create(events);
    window.Show(ShowCommand::kShow);  // becoming visible asks for a paint
    std::thread other([&] {
        // All of these requests and the one from Show fold into a single waiting paint.
        for (int i = 0; i < 100; ++i) {
            window.InvalidateFromAnyThread();
        }
    });
    // Joined before dispatching: a request arriving after the paint would ask for another, and the
    // counts below would vary.
    other.join();
    EXPECT_TRUE(system_.HasMessage());
    EXPECT_EQ(system_.DispatchPending(), 1u);
    EXPECT_EQ(window.PaintCount(), 1);

    window.InvalidateFromAnyThread();
    window.Repaint();  // satisfies the waiting request
    EXPECT_FALSE(system_.HasMessage());
    EXPECT_EQ(window.PaintCount(), 2);
}

TEST(PlatformHeadlessCanvas, TextExtentIsAFixedMetric) {
    struct Case {
        std::string text;
        int fontHeight;
        platform::ui::Size extent;
    };
    // The widths fit half the font height per byte, not per character: "abcd" at 20 is 4 * 10 =
    // 40, the three bytes at -12 are 3 * 6 = 18, and "ab" at the default 16 is 2 * 8 = 16. Empty
    // text still has the font's height.
    const Case cases[] = {
        {"", 20, {0, 20}},
        {"abcd", 20, {40, 20}},
        {"\x9F\xE0", 18, {18, 18}},     // one double-byte character
        {"a\x83\x5C", -12, {18, 12}},   // negative heights count as their size
        {"ab", 0, {16, 16}},            // no height: the default 16
    };
    platform::headless::HeadlessCanvas canvas({100, 50});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        canvas.SetFont({"Gothic", c.fontHeight, 0});
        EXPECT_EQ(canvas.TextExtent(c.text), c.extent);
    }
}

TEST_F(PlatformHeadlessWindowSystem, MessageBoxesAnswerFromTheQueueThenHarmlessly) {
    system_.QueueMessageBoxAnswer(MessageBoxAnswer::kYes);
    EXPECT_EQ(system_.ShowMessageBox("\x8E\xC0\x8D\x73?", "Cap", MessageBoxKind::kYesNo), MessageBoxAnswer::kYes);
    // The queue is empty by now, so the kind decides: No for a yes/no question, OK for
    // information. Unscripted boxes are recorded like scripted ones.
    EXPECT_EQ(system_.ShowMessageBox("again?", "Cap", MessageBoxKind::kYesNo), MessageBoxAnswer::kNo);
    EXPECT_EQ(system_.ShowMessageBox("info", "Cap2", MessageBoxKind::kInformation), MessageBoxAnswer::kOk);

    const auto& boxes = system_.MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "\x8E\xC0\x8D\x73?");
    EXPECT_EQ(boxes[0].answer, MessageBoxAnswer::kYes);
    EXPECT_EQ(boxes[1].answer, MessageBoxAnswer::kNo);
    EXPECT_EQ(boxes[2].caption, "Cap2");
    EXPECT_EQ(boxes[2].kind, MessageBoxKind::kInformation);
}

TEST_F(PlatformHeadlessWindowSystem, TimersFireInDueOrderAsTheClockAdvances) {
    RecordingEvents slowEvents;
    RecordingEvents fastEvents;
    HeadlessWindow& slow = Create(slowEvents, "Slow");
    HeadlessWindow& fast = Create(fastEvents, "Fast");
    slow.SetTimer(1, 100);
    fast.SetTimer(2, 30);
    EXPECT_EQ(slow.Timers(), (std::map<std::uint32_t, std::uint32_t>{{1, 100}}));

    system_.AdvanceClock(29);
    EXPECT_FALSE(system_.HasMessage());
    system_.AdvanceClock(71);  // now 100: fast due at 30 (and 60, 90: folded), slow at 100
    int exitCode = 0;
    // DispatchOne also returns true with nothing waiting, so HasMessage has to end the loop.
    while (system_.HasMessage()) {
        ASSERT_TRUE(system_.DispatchOne(exitCode));
    }
    EXPECT_EQ(fastEvents.log, (std::vector<std::string>{"create", "timer:2"}));
    EXPECT_EQ(slowEvents.log, (std::vector<std::string>{"create", "timer:1"}));

    // Order across windows follows the due times.
    RecordingEvents both;
    HeadlessWindow& shared = Create(both, "Both");
    shared.SetTimer(7, 50);  // due 150
    shared.SetTimer(8, 20);  // due 120
    // Brings the clock to 150. Timer 8 was due at 120 and 140, which fold into one event, and
    // comes before timer 7, due at 150, although 7 was set first. The fast window's timer runs
    // too, but logs elsewhere.
    system_.AdvanceClock(50);
    system_.DispatchPending();
    EXPECT_EQ(both.log, (std::vector<std::string>{"create", "timer:8", "timer:7"}));

    // A killed timer's waiting message is dropped.
    fastEvents.log.clear();
    slowEvents.log.clear();
    system_.AdvanceClock(100);  // now 250: slow due at 200, fast at 240
    // Killed only after the clock has passed its due time, so there is an expired timer to drop.
    slow.KillTimer(1);
    system_.DispatchPending();
    EXPECT_TRUE(slowEvents.log.empty());
    EXPECT_TRUE(slow.Timers().empty());
    EXPECT_EQ(fastEvents.log, (std::vector<std::string>{"timer:2"}));
}

TEST_F(PlatformHeadlessWindowSystem, QuitPostedFromAnotherThreadEndsDispatch) {
    RecordingEvents events;
    HeadlessWindow& window = Create(events);
    system_.PostCommand(window.Handle(), 42);
    std::thread other([&] { system_.PostQuit(7); });
    // Joining here fixes the queue order: command, quit, click.
    other.join();
    system_.PostLButtonDown(window.Handle(), Point{3, 4});

    EXPECT_EQ(system_.DispatchPending(), 1u);  // stops before the quit message
    int exitCode = 0;
    EXPECT_FALSE(system_.DispatchOne(exitCode));
    EXPECT_EQ(exitCode, 7);
    // The quit is used up by the call that reported it; the click queued behind it is still
    // delivered.
    EXPECT_TRUE(system_.DispatchOne(exitCode));
    EXPECT_EQ(events.log, (std::vector<std::string>{"create", "command:42", "lbutton:3"}));
    EXPECT_TRUE(system_.DispatchOne(exitCode));  // nothing waiting: returns at once
}

TEST_F(PlatformHeadlessWindowSystem, MenuChoiceIsAnsweredAndReachesOnCommand) {
    RecordingEvents events;
    HeadlessWindow& window = Create(events);
    platform::ui::Menu menu;
    platform::ui::MenuItem top{platform::ui::MenuItem::Kind::kString, "Top", 1005, true, false, {}};
    platform::ui::MenuItem grayed{platform::ui::MenuItem::Kind::kString, "Off", 1006, false, true, {}};
    platform::ui::MenuItem sub{platform::ui::MenuItem::Kind::kSubmenu, "Sub", 0, false, false, {top}};
    // Only the submenu's copy changes; the top entry keeps 1005, so choosing 2001 can only mean
    // the nested one.
    sub.items[0].id = 2001;
    menu.items = {top, {platform::ui::MenuItem::Kind::kSeparator, "", 0, false, false, {}}, grayed, sub};

    system_.QueueMenuChoice(2001);  // in the submenu
    system_.QueueMenuChoice(1006);  // greyed: cannot be chosen
    // The chosen id is returned and also reaches OnCommand. The greyed and the unscripted choice
    // give 0 and send no command.
    EXPECT_EQ(window.TrackPopupMenu(menu, Point{50, 60}), 2001u);
    EXPECT_EQ(window.TrackPopupMenu(menu, Point{}), 0u);
    EXPECT_EQ(window.TrackPopupMenu(menu, Point{}), 0u);  // unscripted

    ASSERT_EQ(system_.ShownMenus().size(), 3u);
    EXPECT_EQ(system_.ShownMenus()[0].window, window.Handle());
    EXPECT_EQ(system_.ShownMenus()[0].where, (Point{50, 60}));
    EXPECT_EQ(system_.ShownMenus()[0].menu.items.size(), 4u);
    system_.DispatchPending();
    EXPECT_EQ(events.log, (std::vector<std::string>{"create", "command:2001"}));
}

TEST_F(PlatformHeadlessWindowSystem, DialogsAndClipboardAnswerAsScripted) {
    platform::ui::CustomColors custom{};
    system_.QueueColorChoice(0x00112233);
    system_.QueueSaveFileChoice(std::string("out.txt"));
    EXPECT_EQ(system_.ChooseColor(0, custom, 0), 0x00112233u);
    // With no choice queued the dialog counts as cancelled, yet still as shown: the count below is
    // 2.
    EXPECT_EQ(system_.ChooseColor(0, custom, 0), std::nullopt);
    EXPECT_EQ(system_.ChooseSaveFile("dir", "a.txt", "*.txt"), "out.txt");
    EXPECT_EQ(system_.ChooseSaveFile("dir", "a.txt", "*.txt"), std::nullopt);
    EXPECT_EQ(system_.ColorDialogCount(), 2);
    system_.SetClipboardText("\x83\x5C");
    EXPECT_EQ(system_.GetClipboardText(), "\x83\x5C");
}

// The user edits the custom colours in one dialog; the caller keeps them and
// the next dialog is given them.
TEST_F(PlatformHeadlessWindowSystem, ColorDialogHandsBackTheCustomColoursTheUserLeft) {
    platform::ui::CustomColors custom{};
    custom[15] = 0x00000F0F;
    platform::ui::CustomColors edited = custom;
    edited[0] = 0x00ABCDEF;
    system_.QueueColorChoice(0x00010203, edited);
    // No colour but a set of custom colours: a cancelled dialog in which the user cleared them.
    system_.QueueColorChoice(std::nullopt, platform::ui::CustomColors{});

    // custom is passed both ways: the dialog is given it and then writes back the edited set.
    EXPECT_EQ(system_.ChooseColor(0x00000005, custom, 0x1234), 0x00010203u);
    EXPECT_EQ(custom, edited);
    EXPECT_EQ(system_.LastColorDialog().initial, 0x00000005u);
    EXPECT_EQ(system_.LastColorDialog().owner, 0x1234u);
    EXPECT_EQ(system_.LastColorDialog().customColors[15], 0x00000F0Fu);

    // Cancelling gives no colour, but what the user did to the custom colours stays.
    EXPECT_EQ(system_.ChooseColor(0x00010203, custom, 0x1234), std::nullopt);
    // The record holds what the dialog was given, here the set the first one handed back, while
    // custom already holds the cleared set.
    EXPECT_EQ(system_.LastColorDialog().customColors, edited);
    EXPECT_EQ(custom, platform::ui::CustomColors{});
}

TEST_F(PlatformHeadlessWindowSystem, ControlsKeepWhatIsTypedAndGoWithTheirWindow) {
    RecordingEvents events;
    HeadlessWindow& window = Create(events);
    // The caller owns the controls; the window lists them in creation order until either of the
    // two goes.
    auto plain = window.CreateEditBox(Rect{1, 2, 41, 20}, platform::ui::EditKind::kPlain);
    auto masked = window.CreateEditBox(Rect{50, 2, 90, 20}, platform::ui::EditKind::kMasked);
    auto list = window.CreateDropDownList(Rect{1, 30, 201, 230});
    ASSERT_TRUE(plain && masked && list);
    ASSERT_EQ(window.EditBoxes().size(), 2u);
    ASSERT_EQ(window.DropDownLists().size(), 1u);
    EXPECT_EQ(window.EditBoxes()[1]->Kind(), platform::ui::EditKind::kMasked);
    EXPECT_EQ(window.EditBoxes()[0]->Placement(), (Rect{1, 2, 41, 20}));

    // The literal is split because a hex escape takes in all hex digits that follow; unsplit, the
    // 12 would join \x5C.
    plain->SetText("\x83\x5C" "12");
    // Typing through the window's list and reading through masked reach the same control.
    window.EditBoxes()[1]->Type("secret");
    EXPECT_EQ(plain->GetText(), "\x83\x5C" "12");
    EXPECT_EQ(masked->GetText(), "secret");
    const platform::ui::FontSpec font{"MS UI GOTHIC", 10, 0};
    masked->SetFont(font);
    EXPECT_EQ(window.EditBoxes()[1]->Font(), font);

    list->SetEntries({"Arial", "Courier New"});
    EXPECT_EQ(list->GetText(), "");  // nothing chosen yet
    window.DropDownLists()[0]->Choose(1);
    EXPECT_EQ(list->GetText(), "Courier New");
    list->SetEntries({"Arial"});
    EXPECT_EQ(list->GetText(), "");

    // A control deleted first leaves the window; the rest go with the window.
    plain.reset();
    EXPECT_EQ(window.EditBoxes().size(), 1u);
    // The controls are still owned here but go dead with the window: they read as empty, ignore
    // SetText, and no new ones can be made.
    window.Destroy();
    EXPECT_TRUE(window.EditBoxes().empty());
    EXPECT_EQ(masked->GetText(), "");
    masked->SetText("again");
    EXPECT_EQ(masked->GetText(), "");
    EXPECT_EQ(list->GetText(), "");
    EXPECT_EQ(window.CreateEditBox(Rect{}, platform::ui::EditKind::kPlain), nullptr);
    owned_.clear();  // the window object goes before its controls
    // With the window freed, deleting a control must not reach back into it, unlike plain.reset()
    // above, which took the box off a living window's list.
    masked.reset();
    list.reset();
}

TEST_F(PlatformHeadlessWindowSystem, DropDownListSelectsExactlyOrByPrefixFromTheSecondEntry) {
    RecordingEvents events;
    HeadlessWindow& window = Create(events);
    auto list = window.CreateDropDownList(Rect{0, 0, 100, 100});
    // "\x83\x41" and "\x83\x61" are two characters whose trail bytes are 'A' and 'a'.
    list->SetEntries({"Arial", "Arial Black", "courier", "\x83\x61x", "MS UI Gothic"});
    struct Case {
        const char* text;
        bool exact;
        std::optional<std::size_t> choice;  // nothing: not found
    };
    // Choices are zero-based. "Arial" as a prefix starts at index 1 and takes "Arial Black", and
    // empty text matches right there. Folding case byte by byte would turn \x83\x41 into \x83\x61
    // and find entry 3. "Arial B" begins an entry but equals none, so the exact search fails.
    const Case cases[] = {
        {"Arial", false, 1},          // the search begins at the second entry
        {"arial", true, 0},           // the exact entry, either case
        {"COUR", false, 2},
        {"ms ui", false, 4},
        {"", false, 1},
        {"\x83\x41", false, std::nullopt},  // a trail byte is no letter
        {"\x83\x61", false, 3},
        {"Arial B", true, std::nullopt},
        {"Times", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Set afresh for each case: a search that finds nothing must leave the choice alone, which
        // shows as 4 still.
        window.DropDownLists()[0]->Choose(4);
        const bool found = c.exact ? list->SelectExact(c.text) : list->SelectPrefix(c.text);
        EXPECT_EQ(found, c.choice.has_value()) << c.text;
        EXPECT_EQ(window.DropDownLists()[0]->Choice(), c.choice.value_or(4)) << c.text;
    }
    // Only the first entry matches: the search comes round to it.
    list->SetEntries({"Arial", "Courier"});
    // Begins at "Courier" (index 1), finds no match there and wraps to index 0.
    EXPECT_TRUE(list->SelectPrefix("Ari"));
    EXPECT_EQ(list->GetText(), "Arial");
}

TEST_F(PlatformHeadlessWindowSystem, FontFaceNamesAreTheFixedList) {
    const std::vector<std::string> names = system_.FontFaceNames();
    ASSERT_EQ(names.size(), std::size(platform::headless::kFontFaceNames));
    EXPECT_EQ(names.front(), "Arial");
    // MS Gothic in code page 932 is among them.
    EXPECT_NE(std::find(names.begin(), names.end(), "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E"),
              names.end());
}

TEST(PlatformHeadlessFactory, SystemWindowSystemIsHeadless) {
    auto system = platform::ui::CreateSystemWindowSystem();
    // The factory gives the base type; the cast is null for any other implementation.
    EXPECT_NE(dynamic_cast<HeadlessWindowSystem*>(system.get()), nullptr);
}

}  // namespace
