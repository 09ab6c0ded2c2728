/*
 * Checks the window around the restart manager with a headless window system and a real record
 * file in the test directory. Constructing the window reads the file with the key from the
 * settings, and destroying it writes the file back with state 0, so tests use inner scopes to
 * force that write. Between the two, menu commands change the manager's state, and updates reach
 * the manager while the window is shown and not closing.
 */
#include "ui/restart/veyra_restart_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "settings/veyra_restart_settings.h"
#include "settings/window_sections.h"
#include "ui/restart/restart_file.h"
#include "ui/veyra_tools_window.h"
#include "ui/window_manager.h"
#include "ui/ui_fixture.h"

namespace {

using platform::ui::MenuItem;
using ui::RestartState;

using RestartWindow = UiTest;

// Used as the caption of the message boxes as well.
constexpr char kTitle[] = "VeyraRestart 1.2.0";

TEST_F(RestartWindow, JoinsTheWindowsHiddenShowsItsStateAndLeavesAFileWithStateZero) {
    const std::filesystem::path file = dir_ / "$rst";
    ui::RestartRecord old;
    old.state = 3;
    old.hero.level = 20;
    // Written before the window manager exists, because the window reads the file when it is
    // created.
    ui::WriteRestartFile(old, file, settings::kDefaultRestartFileKey);
    {
        // The inner scope ends the windows, and with them the manager, before the file is read
        // again below.
        ui::WindowManager manager(*system_);
        ASSERT_EQ(manager.Init(), 0);
        auto* window = dynamic_cast<ui::VeyraRestartWindow*>(manager.Find(settings::kWindowKeyRestart));
        ASSERT_NE(window, nullptr);
        auto& headless = HeadlessOf(*window);
        EXPECT_EQ(headless.ClassName(), "VeyraRestart");
        EXPECT_TRUE(headless.Spec().toolWindow);
        EXPECT_FALSE(headless.IsVisible());
        EXPECT_EQ(window->Manager().FilePath(), file);
        EXPECT_EQ(window->Manager().state, RestartState::kRestorable);
        EXPECT_EQ(window->Manager().Record().hero.level, 20);

        // The command on the main window makes the hidden window appear, visible after the next
        // update.
        manager.MainWindow().OnCommand(1093);
        manager.Update();
        EXPECT_TRUE(headless.IsVisible());
        EXPECT_EQ(headless.Placement().right - headless.Placement().left, 15 * window->LineHeight() + 6);
        system_->DispatchPending();
        // The displayed text is the title followed by the name of the current state.
        EXPECT_TRUE(headless.Frame().HasText("VeyraRestart 1.2.0 復元可能"));
    }
    const ui::RestartRecord left = ui::ReadRestartFile(file, settings::kDefaultRestartFileKey);
    EXPECT_EQ(left.state, 0u);
    EXPECT_EQ(left.hero.level, 20);
}

TEST_F(RestartWindow, TheFileKeyComesFromTheSettings) {
    WriteIni("[VeyraRestart]\nFileKey=-12345\n");
    {
        ui::VeyraRestartWindow window;
        EXPECT_EQ(window.Manager().FileKey(), -12345);
        // Marks the record, so that the file written at the end of the scope can be recognized
        // under the same key.
        window.Manager().Record().hero.level = 9;
    }
    EXPECT_EQ(ui::ReadRestartFile(dir_ / "$rst", -12345).hero.level, 9);
    EXPECT_EQ(IniValue("VeyraRestart", "FileKey"), "-12345");

    // With no key in the settings the default applies, while the file on disk is still written
    // with -12345.
    WriteIni("");
    ui::VeyraRestartWindow window;
    EXPECT_EQ(window.Manager().FileKey(), settings::kDefaultRestartFileKey);
    EXPECT_EQ(window.Manager().Record().hero.level, 0);  // another key: the file reads as empty
}

TEST_F(RestartWindow, TheDeletionIsInTheMenuOnlyWhileARestartIsPossible) {
    ui::VeyraRestartWindow window;
    for (int state = 0; state <= 4; ++state) {
        SCOPED_TRACE(state);
        window.Manager().state = static_cast<RestartState>(state);
        const std::vector<MenuItem> items = window.BuildMenu().items;
        // State 3 is kRestorable, the one state in which there is a record that could be deleted.
        if (state == 3) {
            EXPECT_EQ(MenuTexts(items),
                      (std::vector<std::string>{"前面表示", "透過", "-", "Restart", "Restartデータ削除", "-", "閉じる"}));
            EXPECT_EQ(items[4].id, ui::kCommandRestartDelete);
        } else {
            EXPECT_EQ(MenuTexts(items), (std::vector<std::string>{"前面表示", "透過", "-", "Restart", "-", "閉じる"}));
        }
        // Holds for both menus, since the deletion is inserted behind the restart entry and does
        // not shift it.
        EXPECT_EQ(items[3].id, ui::kCommandRestart);
    }
}

TEST_F(RestartWindow, RestartCommandByState) {
    // State 3 is the one that moves on, to 4, without a box: the command merely requests the
    // restore, and the manager's tick carries it out. State 7 shows that an unknown value is left
    // alone.
    struct Case {
        int state;
        int after;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {
        {0, 0, "データを記録していません。\n或いはリスタート実行済みです。"},
        {1, 1, "データ記録中です。\nリスタートの必要はありません。"},
        {2, 2, "ケルナの起動が確認できません。"},
        {3, 4, nullptr},
        {4, 4, "既に処理実行中です。"},
        {7, 7, nullptr},
    };
    ui::VeyraRestartWindow window;
    ASSERT_TRUE(window.Init());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Boxes pile up over the loop, so a case is judged by the growth since this point.
        const std::size_t before = system_->MessageBoxes().size();
        window.Manager().state = static_cast<RestartState>(c.state);
        window.OnCommand(ui::kCommandRestart);
        EXPECT_EQ(window.Manager().state, static_cast<RestartState>(c.after));
        const auto& boxes = system_->MessageBoxes();
        if (c.message == nullptr) {
            EXPECT_EQ(boxes.size(), before);
        } else {
            ASSERT_EQ(boxes.size(), before + 1);
            EXPECT_EQ(boxes.back().text, c.message);
            EXPECT_EQ(boxes.back().caption, kTitle);
        }
    }
}

TEST_F(RestartWindow, TheDeletionAsksAndStopsOnlyOnYes) {
    ui::VeyraRestartWindow window;
    ASSERT_TRUE(window.Init());
    window.Manager().state = RestartState::kRestorable;
    window.Manager().Record().hero.level = 4;
    // Queued before the command, because the box needs its answer while the command is running.
    system_->QueueMessageBoxAnswer(platform::ui::MessageBoxAnswer::kNo);
    window.OnCommand(ui::kCommandRestartDelete);
    EXPECT_EQ(window.Manager().state, RestartState::kRestorable);
    system_->QueueMessageBoxAnswer(platform::ui::MessageBoxAnswer::kYes);
    window.OnCommand(ui::kCommandRestartDelete);
    EXPECT_EQ(window.Manager().state, RestartState::kStopped);
    EXPECT_EQ(window.Manager().Record().hero.level, 4);  // the record stays until the next recording
    // Both commands must have asked, the refused one included.
    ASSERT_EQ(system_->MessageBoxes().size(), 2u);
    EXPECT_EQ(system_->MessageBoxes()[0].text, "記録したデータを削除します。\n宜しいですか？");
    EXPECT_EQ(system_->MessageBoxes()[0].caption, kTitle);
    EXPECT_EQ(system_->MessageBoxes()[0].kind, platform::ui::MessageBoxKind::kYesNo);
}

TEST_F(RestartWindow, HiddenOrClosingTicksDoNothing) {
    ui::VeyraRestartWindow window;
    game::TheGameProcessState().state = 1;  // no game
    // The record has no level, so a tick that gets through without a game turns recording into
    // stopped. That makes the change a sign that the manager ran.
    window.Manager().state = RestartState::kRecording;
    // Not shown yet, so this update must not reach the manager.
    window.Update(false);
    window.SetShown(true);
    // Shown now, but the argument true holds the tick back; with false, below, it goes through.
    window.Update(true);
    EXPECT_EQ(window.Manager().state, RestartState::kRecording);
    window.Update(false);
    EXPECT_EQ(window.Manager().state, RestartState::kStopped);
}

}  // namespace
