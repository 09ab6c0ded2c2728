/*
 * Exercises ui::WindowManager against the fixture's fake windowing system. A table of key and
 * factory pairs goes into the manager, Init creates the windows, and each pass is a PreUpdate call
 * followed by an Update call, whose return value tells whether the program is closing. Probe
 * windows write each hook they receive into one shared log, so a test compares that log to check
 * order. User actions are posted to the system and take effect only once DispatchPending runs.
 * Several tests put the manager in an inner scope because what they check, such as deletion order
 * or saved settings, is settled only when it is destroyed.
 */
#include "ui/window_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/attach/after_release.h"
#include "ui/setting_window.h"
#include "ui/veyra_tools_window.h"
#include "settings/window_sections.h"
#include "ui_fixture.h"

using namespace settings;
using namespace ui;

namespace {

// A window whose Update throws, and logs its other steps.
class FailingWindow final : public BaseWindowClass {
public:
    explicit FailingWindow(std::vector<std::string>* log) : log_(log) {}
    // Runs while this class's overrides are still reachable; once the base destructor starts,
    // virtual calls no longer arrive here.
    ~FailingWindow() override { DestroyWindow(); }
    bool Init() override {
        SetNames("Failing", "Failing", "VeyraWS");
        return Create(platform::ui::WindowSpec{});
    }
    bool OnCreate() override {
        SetupDrawing(10, 2, 0, platform::ui::ShowCommand::kHide);
        return true;
    }
    void PreUpdate(bool) override { log_->push_back("Failing PreUpdate"); }
    // Throws before logging anything, so a log with no "Failing Update" entry is the expected
    // result.
    void Update(bool) override { throw std::runtime_error("lost record"); }
    void PostUpdate(bool) override { log_->push_back("Failing PostUpdate"); }

private:
    // Not owned; the log must outlive the window. Here it is the fixture's member, which outlives
    // any manager local to a test.
    std::vector<std::string>* log_;
};

// The program's windows plus two probes, listed out of key order.
// (The fixture's name is the suite's; the class under test is ui::WindowManager.)
class WindowManager : public UiTest {
protected:
    // Each factory builds its window only when called. The probe factories capture the fixture to
    // reach log_, and the position of the entries matters to the test that replaces one by index.
    WindowTable Table() {
        return {
            {kWindowKeyMain, [] { return std::make_unique<VeyraToolsWindow>(); }},
            {kWindowKeyTime, [this] { return std::make_unique<ProbeWindow>("Time", &log_); }},
            {kWindowKeyWs, [this] { return std::make_unique<ProbeWindow>("Ws", &log_); }},
            {kWindowKeySetting, [] { return std::make_unique<SettingWindow>(); }},
        };
    }

    // Dereferences both lookups unchecked, so the key must be in the table and its window already
    // created by Init.
    platform::ui::Window& WindowOf(ui::WindowManager& manager, const char* key) {
        return *manager.Find(key)->GetWindow();
    }

    std::vector<std::string> log_;
};

TEST_F(WindowManager, CreatesInKeyOrderSettingLastAndDeletesTheMainWindowLast) {
    {
        ui::WindowManager manager(*system_, Table());
        ASSERT_EQ(manager.Init(), 0);
        EXPECT_EQ(system_->CreatedClassNames(), (std::vector<std::string>{"VeyraTools", "Ws", "Time", "Option"}));

        SettingWindow& setting = manager.Settings();
        // The settings window holds pointers to the other windows' own designs, in key order and
        // without its own.
        EXPECT_EQ(setting.Designs(), (std::vector<WindowDesign*>{&manager.Find(kWindowKeyMain)->Design(),
                                                                 &manager.Find(kWindowKeyWs)->Design(),
                                                                 &manager.Find(kWindowKeyTime)->Design()}));
        EXPECT_EQ(setting.Owners().tools, &manager.Option());
        EXPECT_FALSE(setting.IsShown());
        EXPECT_EQ(setting.Width(), 625);
        // Adds up to 528; the factor 3 equals the number of designs listed above.
        EXPECT_EQ(setting.Height(), 26 + 21 * 3 + 36 + 318 + 85);

        const auto& flags = manager.Option().shownFlags;
        ASSERT_EQ(flags.size(), 4u);
        for (const auto& [key, window] : manager.Windows()) {
            // Compares addresses, not values: the option's flag and the window's flag must be the
            // same storage, so that changing one changes the other.
            EXPECT_EQ(manager.Option().ShownFlagOf(key), window->ShownFlag()) << key;
        }
        EXPECT_EQ(manager.Option().ShownFlagOf("03Ws"), manager.Find(kWindowKeyWs)->ShownFlag());
        // A key that belongs to no window gives a null pointer instead of a new entry.
        EXPECT_EQ(manager.Option().ShownFlagOf("13"), nullptr);
    }
    EXPECT_EQ(system_->DeletedClassNames(), (std::vector<std::string>{"Option", "Ws", "Time", "VeyraTools"}));
}

TEST_F(WindowManager, PassShowsFollowsFlagsThenRunsEveryHookInKeyOrder) {
    ui::WindowManager manager(*system_, Table());
    ASSERT_EQ(manager.Init(), 0);
    *manager.Option().ShownFlagOf(kWindowKeyTime) = true;

    manager.PreUpdate();
    EXPECT_FALSE(manager.Update());
    // Each phase finishes for every window before the next begins. The PostUpdate entries come
    // from Update itself, as the test makes no separate call for them.
    EXPECT_EQ(log_, (std::vector<std::string>{"Ws PreUpdate", "Time PreUpdate", "Ws Update", "Time Update",
                                              "Ws PostUpdate", "Time PostUpdate"}));
    EXPECT_TRUE(WindowOf(manager, kWindowKeyMain).IsVisible());
    EXPECT_TRUE(WindowOf(manager, kWindowKeyTime).IsVisible());
    EXPECT_FALSE(WindowOf(manager, kWindowKeyWs).IsVisible());
    EXPECT_FALSE(WindowOf(manager, kWindowKeySetting).IsVisible());
}

// The "閉じる" command, and the user's close request (Alt+F4, the task
// bar's Close) which is handled as it: hidden at the next pass, never destroyed.
TEST_F(WindowManager, CloseCommandOrRequestHidesAtTheNextPassAndSavesShowZero) {
    const std::vector<std::pair<const char*, std::function<void(platform::WindowHandle)>>> ways = {
        {"close command", [this](platform::WindowHandle h) { system_->PostCommand(h, kCommandHide); }},
        {"close request", [this](platform::WindowHandle h) { system_->PostClose(h); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        {
            // A fresh manager for each way of closing keeps the two runs apart.
            ui::WindowManager manager(*system_, Table());
            ASSERT_EQ(manager.Init(), 0);
            manager.Update();
            platform::ui::Window& time = WindowOf(manager, kWindowKeyTime);
            // Shown explicitly, so the starting state does not depend on what the previous run
            // saved.
            manager.Find(kWindowKeyTime)->SetShown(true);
            manager.Update();
            ASSERT_TRUE(time.IsVisible());

            close(time.Handle());
            system_->DispatchPending();
            // Dispatching the message only records the wish to close; the window stays visible
            // until the following Update acts on it.
            EXPECT_TRUE(time.IsVisible());
            EXPECT_FALSE(manager.Update());
            EXPECT_FALSE(time.IsVisible());
            manager.Update();
            EXPECT_FALSE(time.IsVisible());  // stays hidden until something shows it
            EXPECT_TRUE(manager.Find(kWindowKeyTime)->IsAlive());
            EXPECT_TRUE(WindowOf(manager, kWindowKeyMain).IsVisible());
        }
        EXPECT_EQ(IniValue("VeyraTime", "Show"), "0");
    }
}

TEST_F(WindowManager, DirtyWindowIsRedrawnAndShownAgainByTheNextPass) {
    ui::WindowManager manager(*system_, Table());
    ASSERT_EQ(manager.Init(), 0);
    manager.Update();
    BaseWindowClass& main = *manager.Find(kWindowKeyMain);
    platform::ui::Window& window = *main.GetWindow();
    // A lambda, so that each call reads the current rectangle; the width is compared before and
    // after the redraw.
    const auto width = [&] { return window.GetNormalRect().right - window.GetNormalRect().left; };
    const int before = width();
    main.Design().fontSize = 20;
    main.SetDirty(true);

    manager.Update();
    // The redraw saves the settings: it waits for the game's release.
    EXPECT_EQ(width(), before);
    // Runs the deferred work, which is where the redraw happens and the dirty mark is cleared.
    game::TheAfterRelease().Run({});
    EXPECT_FALSE(main.IsDirty());
    EXPECT_TRUE(main.IsShown());
    // The new font size drives the width: 20 * 22 + 6 = 446.
    EXPECT_EQ(width(), 20 * 22 + 6);
    manager.Update();
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(WindowManager, DestroyingTheMainWindowClosesAndEveryHookGetsTheFlag) {
    ui::WindowManager manager(*system_, Table());
    ASSERT_EQ(manager.Init(), 0);
    manager.Update();
    // Drops the entries of the first, ordinary pass so that only the closing pass is compared.
    log_.clear();

    system_->PostCommand(WindowOf(manager, kWindowKeyMain).Handle(), kCommandQuit);
    system_->DispatchPending();
    EXPECT_TRUE(manager.IsClosing());
    manager.PreUpdate();
    EXPECT_TRUE(manager.Update());
    EXPECT_EQ(log_, (std::vector<std::string>{"Ws PreUpdate closing", "Time PreUpdate closing",
                                              "Ws Update closing", "Time Update closing",
                                              "Ws PostUpdate closing", "Time PostUpdate closing"}));
    // Quitting does not count as hiding: the main window is still saved as shown, unlike a window
    // closed by the hide command, which saves "0".
    EXPECT_EQ(IniValue("Main", "Show"), "1");
    EXPECT_EQ(IniValue("Main", "VeyraName"), "ケルナ");
}

TEST_F(WindowManager, SettingsWindowSavesItsFixedDesignAtExit) {
    // Written before the manager exists, with values that differ from the expected ones, so the
    // checks below prove that the file's design is overridden.
    WriteIni("[Option]\nBackColor=RGB(1,2,3)\nFontSize=40\nFontName=x\n");
    {
        ui::WindowManager manager(*system_, Table());
        ASSERT_EQ(manager.Init(), 0);
    }
    EXPECT_EQ(IniValue("Option", "BackColor"), "RGB(255,255,255)");
    EXPECT_EQ(IniValue("Option", "MainColor"), "RGB(0,0,0)");
    EXPECT_EQ(IniValue("Option", "SubColor"), "RGB(0,0,0)");
    EXPECT_EQ(IniValue("Option", "FontSize"), "12");
    EXPECT_EQ(IniValue("Option", "FontName"), "ＭＳ ゴシック");
    EXPECT_EQ(IniValue("Option", "Show"), "0");
}

TEST_F(WindowManager, AWindowThatThrowsIsToldOnceAndTheOthersStillUpdate) {
    WindowTable table = Table();
    // Index 2 is the kWindowKeyWs entry in Table()'s listing order, not in key order; reordering
    // that list would replace another window.
    table[2].make = [this] { return std::make_unique<FailingWindow>(&log_); };  // "03Ws", before "04Time"
    ui::WindowManager manager(*system_, table);
    ASSERT_EQ(manager.Init(), 0);
    // The window throws in both passes, so the single message box checked afterwards shows that
    // the repeat is silent. Its PostUpdate still runs after the throw.
    for (int pass = 0; pass < 2; ++pass) {
        log_.clear();
        manager.PreUpdate();
        EXPECT_FALSE(manager.Update());
        EXPECT_EQ(log_, (std::vector<std::string>{"Failing PreUpdate", "Time PreUpdate", "Time Update",
                                                  "Failing PostUpdate", "Time PostUpdate"}));
    }
    // An assertion, not an expectation, because the next lines index the first box.
    ASSERT_EQ(system_->MessageBoxes().size(), 1u);
    EXPECT_EQ(system_->MessageBoxes()[0].text, std::string(kWindowErrorMessage) + kWindowKeyWs + ": lost record");
    EXPECT_EQ(system_->MessageBoxes()[0].caption, kWindowErrorCaption);
}

// A windowed program has no standard error: a settings file that cannot be
// written at exit is told in one message box, however many windows fail.
TEST_F(WindowManager, FailedSavesAtExitAreToldOnceInAMessageBox) {
    {
        ui::WindowManager manager(*system_, Table());
        ASSERT_EQ(manager.Init(), 0);
        // Taken away only after Init, so that just the saves at destruction fail. The file must
        // exist by now, since this overload throws when it does not.
        std::filesystem::permissions(IniPath(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_TRUE(system_->MessageBoxes().empty());
    }
    ASSERT_EQ(system_->MessageBoxes().size(), 1u);
    const auto& box = system_->MessageBoxes()[0];
    // rfind from position 0 returns 0 only when the text starts with this sentence; whatever
    // follows it is left open.
    EXPECT_EQ(box.text.rfind("VeyraTools.iniに設定を保存できませんでした。", 0), 0u) << box.text;
    EXPECT_EQ(box.caption, "VeyraTools");
    EXPECT_EQ(box.kind, platform::ui::MessageBoxKind::kInformation);
    // Gives the write permission back so that later work on the file is not blocked.
    std::filesystem::permissions(IniPath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

}  // namespace
