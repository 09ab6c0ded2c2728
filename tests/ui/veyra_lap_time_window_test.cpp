/*
 * Tests the lap-time record and the window that shows it. Record takes game snapshots and keeps
 * the play time at which a floor from 1 to 100 was reached; ComposeText turns the chosen floors
 * into lines of text. Both are tested on a bare option first, then through a window owned by a
 * WindowManager and driven by simulated ticks and a clock moved by hand. A settings file must be
 * written before Open, because the manager's Init is what loads it.
 */
#include "ui/veyra_lap_time_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/records/obj_table.h"
#include "platform/headless/headless_window_system.h"
#include "support/attached_game.h"
#include "support/temp_dir.h"
#include "ui/ui_system.h"
#include "ui/window_manager.h"
#include "ui_fixture.h"

namespace {

using game::GameWorkArea;
using platform::ui::MenuItem;

// A dungeon to which the synthetic resource gives floors, unlike dungeon 0. A turn counter of 0
// clears the record only in such a dungeon.
constexpr std::uint8_t kDungeon = 7;

TEST(LapTimeText, ALinePerChosenFloor) {
    struct Case {
        const char* what;
        std::vector<int> floors;
        bool printTime;
        std::string text;
    };
    const Case cases[] = {
        {"reached and not reached", {1, 10, 100}, true, " 001F:00:00:05\n 010F:01:02:03\n 100F:--------\n"},
        {"labels only", {1, 10}, false, " 001F:\n 010F:\n"},
        {"no floor", {}, true, "NoData"},
        {"floors outside 1 to 100 are left out", {0, 10, 101}, true, " 010F:01:02:03\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::VeyraLapTimeOption option;
        option.arrivals[1] = 5 * 60;
        // Play time counts 60 to the second, so 216000 is an hour. The sum is 223380, or 3723
        // seconds, shown as 01:02:03. Floor 100 is left at 0, which means not reached and prints
        // as dashes.
        option.arrivals[10] = 216000 + 2 * 3600 + 3 * 60;
        option.settings.lapFloors = c.floors;
        option.settings.printTime = c.printTime;
        EXPECT_EQ(option.ComposeText(), c.text);
    }
}

// The synthetic resource gives the dungeons their floors.
class LapArrivals : public sim::AttachedGameTest {};

TEST_F(LapArrivals, OncePerFloorClearedByANewAdventure) {
    ASSERT_NE(game::LastFloorOf(kDungeon), 0);
    ASSERT_EQ(game::LastFloorOf(0), 0);
    ui::VeyraLapTimeOption option;
    game::GameSnapshot s;
    s.dungeonType = kDungeon;
    // One snapshot is reused, so the dungeon type stays as last set from call to call.
    const auto at = [&](std::uint16_t floor, std::uint32_t turns, std::uint32_t playTime) {
        s.displayedFloor = floor;
        s.totalTurns = turns;
        s.playTime = playTime;
        option.Record(s);
    };
    at(1, 0, 100);
    at(1, 0, 110);  // turns still 0: cleared and taken again
    at(1, 3, 150);  // the floor did not change: kept
    EXPECT_EQ(option.arrivals[1], 110u);
    at(2, 9, 300);
    at(150, 20, 400);  // above 100: nothing to record
    at(0, 25, 500);    // floor 0: no arrival
    // Floor 150 gets no time but is still remembered as the last floor, while floor 0 leaves
    // lastFloor alone. The return to floor 2 below therefore counts as a change and replaces 300
    // with 600.
    EXPECT_EQ(option.lastFloor, 150);
    EXPECT_EQ(option.arrivals[2], 300u);
    at(2, 30, 600);  // a floor reached again takes the later time
    EXPECT_EQ(option.arrivals[2], 600u);

    // Outside a dungeon with floors a turn counter of 0 clears nothing.
    s.dungeonType = 0;
    at(2, 0, 700);
    EXPECT_EQ(option.arrivals[1], 110u);

    // A new adventure: everything goes, the first floor counts again.
    s.dungeonType = kDungeon;
    at(1, 0, 800);
    std::vector<std::uint32_t> reached;
    for (std::uint32_t t : option.arrivals) {
        if (t != 0) reached.push_back(t);
    }
    EXPECT_EQ(reached, std::vector<std::uint32_t>{800});
    EXPECT_EQ(option.lastFloor, 1);
}

// The window in the window manager, on the simulated game (not attached
// until a tick).
class LapTimeWindow : public sim::AttachedGameTest {
protected:
    LapTimeWindow() : AttachedGameTest(sim::Start::kGame) {
        // Redirects the settings before Init runs, so that the windows read the test's own file.
        settings::IniFile::SetDirectoryForTesting(folder_.Path());
        ui::SetUiSystem(system_);
    }
    ~LapTimeWindow() override { settings::IniFile::SetDirectoryForTesting({}); }

    ui::VeyraLapTimeWindow& Open() {
        // Checked with EXPECT because ASSERT needs a function that returns void. The window stays
        // the property of manager_.
        EXPECT_EQ(manager_.Init(), 0);
        auto* window = dynamic_cast<ui::VeyraLapTimeWindow*>(manager_.Find(settings::kWindowKeyLapTime));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    platform::headless::HeadlessWindow& Headless(const ui::VeyraLapTimeWindow& window) {
        return *system_.FindWindow(window.GetWindow()->Handle());
    }
    void WriteIni(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a window opens it.
        std::ofstream(folder_.Path() / settings::kSettingsFileName, std::ios::binary) << text;
    }
    std::string IniValue(const std::string& key) {
        settings::IniFile ini;
        ini.Open(settings::kSettingsFileName);
        return ini.GetString("VeyraLapTime." + key, "");
    }
    void Repaint() {
        system_.AdvanceClock(1000);
        system_.DispatchPending();
    }

    support::TempDir folder_{"veyra_lap_time_"};
    // The manager below is built on this system, so the system is declared first and destroyed
    // after it.
    platform::headless::HeadlessWindowSystem system_;
    ui::WindowManager manager_{system_};
};

TEST_F(LapTimeWindow, FloorsFromTheFileMenuAndSizeSavedBack) {
    WriteIni("[VeyraLapTime]\nPrintFloor=5,5,abc,150,0,3\nrefreshTime_=2000000\n");
    ui::VeyraLapTimeWindow& window = Open();
    auto& headless = Headless(window);
    EXPECT_EQ(headless.ClassName(), "VeyraLapTime");
    EXPECT_EQ(window.Title(), "VeyraLapTime 0.0.1");
    EXPECT_TRUE(headless.Spec().toolWindow);
    EXPECT_EQ(headless.Timers(), (std::map<std::uint32_t, std::uint32_t>{{1, 1000000}}));
    // Of the saved list, the repeated 5 is kept once, abc, 150 and 0 are dropped, and the rest is
    // sorted.
    EXPECT_EQ(window.Option().settings.lapFloors, (std::vector<int>{3, 5}));

    const int h = window.LineHeight();
    window.SetShown(true);
    manager_.Update();
    // The timer runs at 1000000 although the file asks for 2000000, and the window takes its new
    // size and text when it fires.
    system_.AdvanceClock(1000000);
    system_.DispatchPending();
    EXPECT_EQ(window.Width(), 7 * h + 6);
    EXPECT_EQ(window.Height(), 2 * h + 6);
    EXPECT_TRUE(headless.Frame().HasText(" 003F:--------\n 005F:--------\n"));

    // The chosen floor goes, the window shrinks by a line on the next timer.
    window.OnCommand(1053);
    system_.AdvanceClock(1000000);
    system_.DispatchPending();
    EXPECT_EQ(window.Height(), h + 6);
    // An empty list keeps one line.
    window.OnCommand(1055);
    system_.AdvanceClock(1000000);
    system_.DispatchPending();
    EXPECT_EQ(window.Height(), h + 6);
    EXPECT_TRUE(headless.Frame().HasText("NoData"));

    // Adds 100, then 1 and 49 below; the file has them sorted. DestroyWindow saves them, so the
    // values are read after it.
    window.OnCommand(1150);
    window.OnCommand(1050);  // no floor 0
    window.OnCommand(1051);
    window.OnCommand(1099);
    window.DestroyWindow();
    EXPECT_EQ(IniValue("PrintFloor"), "1,49,100");
    EXPECT_EQ(IniValue("PrintTime"), "1");
}

TEST_F(LapTimeWindow, TheTenRangeFloorMenu) {
    ui::VeyraLapTimeWindow& window = Open();
    window.Option().settings.lapFloors = {3, 45, 100};
    const platform::ui::Menu menu = window.BuildMenu();
    EXPECT_EQ(MenuTexts(menu.items), (std::vector<std::string>{"前面表示", "透過", "-", "表示階層", "-", "閉じる"}));
    const std::vector<MenuItem>& floors = menu.items[3].items;
    EXPECT_EQ(MenuTexts(floors), (std::vector<std::string>{"  1-  9", " 10- 19", " 20- 29", " 30- 39", " 40- 49",
                                                           " 50- 59", " 60- 69", " 70- 79", " 80- 89", " 90- 99",
                                                           "100"}));
    std::vector<std::uint32_t> ids;
    std::vector<std::string> checked;
    for (std::size_t range = 0; range < 10; ++range) {
        for (const MenuItem& item : floors[range].items) {
            EXPECT_EQ(item.text, std::to_string(item.id - 1050));
            ids.push_back(item.id);
            if (item.checked) checked.push_back(item.text);
        }
    }
    // Floor 100 stands beside the ten submenus, so it is gathered after the loop: 9 floors in the
    // first range, 90 in the other nine and this one make 100 ids.
    ids.push_back(floors[10].id);
    if (floors[10].checked) checked.push_back(floors[10].text);
    std::vector<std::uint32_t> all;
    for (std::uint32_t id = 1051; id <= 1150; ++id) all.push_back(id);
    EXPECT_EQ(ids, all);
    EXPECT_EQ(floors[0].items.size(), 9u);
    EXPECT_EQ(checked, (std::vector<std::string>{"3", "45", "100"}));
}

TEST_F(LapTimeWindow, RecordsArrivalsOnTicksWhileShown) {
    ui::VeyraLapTimeWindow& window = Open();
    game.EnterDungeon(kDungeon, 1);
    game.SetWorkArea(GameWorkArea::kTotalTurns, 0);
    game.SetWorkArea(GameWorkArea::kPlayTime, 40);
    ASSERT_EQ(Tick([&] { manager_.Update(); }), 5);
    EXPECT_EQ(window.Option().arrivals[1], 0u);  // hidden: nothing

    window.SetShown(true);
    Tick([&] { manager_.Update(); });
    game.EnterDungeon(kDungeon, 2);
    game.SetWorkArea(GameWorkArea::kTotalTurns, 12);
    game.SetWorkArea(GameWorkArea::kPlayTime, 2 * 216000 + 60);
    Tick([&] { manager_.Update(); });
    // Arrivals are recorded whatever floors are chosen, so the choice can follow the ticks. Floor
    // 1 was reached at 40, less than a second but not 0, so it prints a time instead of dashes.
    window.Option().settings.lapFloors = {1, 2};
    EXPECT_EQ(window.Option().ComposeText(), " 001F:00:00:00\n 002F:02:00:01\n");
}

}  // namespace
