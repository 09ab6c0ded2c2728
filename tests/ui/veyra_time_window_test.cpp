/*
 * Checks the time texts by themselves first, and then the window that shows them. The plain tests
 * fill an option from a hand-made snapshot or with fixed strings and look at the composed line and
 * its width. The fixture tests write an ini file if they need one, open the window through the
 * window manager, then drive it with menu commands, game ticks and the headless clock. One index
 * ties the parts together: text k is kTimeTexts[k], option.texts[k] and menu command 1050 + k.
 */
#include "ui/veyra_time_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/ini_file.h"
#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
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
using Settings = settings::VeyraTimeSettings;

// Play time counts 60 units to the second: 60 * 60 * 60 = 216000. So 3600 units are a minute, and
// a rest below 60 is dropped from the text.
constexpr std::uint32_t kOneHour = 216000;

// Clears every flag before setting the chosen ones, so the defaults or an ini file cannot leak
// into a test. The numbers are positions in kTimeTexts and must be below its size.
void EnableOnly(ui::VeyraTimeOption& option, std::initializer_list<std::size_t> texts) {
    for (const ui::TimeText& text : ui::kTimeTexts) option.settings.*text.flag = false;
    for (std::size_t k : texts) option.settings.*ui::kTimeTexts[k].flag = true;
}

TEST(TimeTexts, FromTheSnapshot) {
    struct Case {
        const char* what;
        std::uint32_t playTime;
        std::uint32_t totalTurns;
        std::uint16_t floorTurns;
        std::uint32_t experience;
        std::uint16_t killed;
        std::uint16_t seed;
        std::vector<std::string> texts;  // the first seven
    };
    // Turn counts, kills and the seed are padded on the left to five places, the experience to
    // six. The seed is shown plus one in a type wider than 16 bits, so 65535 gives 65536 and does
    // not wrap to 0. In the third case 3600 + 60 + 59 units add one minute and one second.
    const Case cases[] = {
        {"zero", 0, 0, 0, 0, 0, 0, {"00:00:00", "00:00", "[    0]", "[    0]", "[     0]", "[    0]", "[    1]"}},
        {"one hour; the seed plus one as a number", kOneHour, 12, 3, 456, 7, 65535,
         {"01:00:00", "01:00", "[   12]", "[    3]", "[   456]", "[    7]", "[65536]"}},
        {"100 hours, a minute and a second; wider numbers are not cut", 100 * kOneHour + 3600 + 60 + 59, 123456, 65535,
         4000000000u, 65535, 9,
         {"100:01:01", "100:01", "[123456]", "[65535]", "[4000000000]", "[65535]", "[   10]"}},
        {"59 minutes 59 seconds", kOneHour - 1, 0, 0, 0, 0, 0,
         {"00:59:59", "00:59", "[    0]", "[    0]", "[     0]", "[    0]", "[    1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameSnapshot snapshot;
        snapshot.playTime = c.playTime;
        snapshot.totalTurns = c.totalTurns;
        snapshot.floorTurns = c.floorTurns;
        snapshot.hero.experience = c.experience;
        snapshot.killedCount = c.killed;
        snapshot.randomNumber = c.seed;
        ui::VeyraTimeOption option;
        option.UpdateTexts(snapshot);
        EXPECT_EQ(std::vector<std::string>(option.texts.begin(), option.texts.begin() + 7), c.texts);
        // The eighth text is the PC's clock, which differs from run to run, so only its hh:mm:ss
        // form is checked. The size is asserted first because the indexing below relies on it.
        const std::string& pc = option.texts[7];
        ASSERT_EQ(pc.size(), 8u);
        EXPECT_EQ(pc[2], ':');
        EXPECT_EQ(pc[5], ':');
    }
}

// The line is not composed in index order: it runs 6, 5, 4, 3, 2, 1, 0 and then 7. Texts 0, 4 and
// 7 each take 4 * h + 6 in width and the others 4 * h + 4. With h = 13 all eight need 3 * 58 + 5 *
// 56 = 454. With nothing enabled, "NoData" gets 58.
TEST(TimeTexts, ComposedInTheirOrderAndWidth) {
    ui::VeyraTimeOption option;
    option.texts = {"hms", "hm", "all", "floor", "exp", "killed", "seed", "pc"};
    const int h = 13;
    struct Case {
        const char* what;
        std::vector<std::size_t> enabled;
        std::string text;
        int width;
    };
    const Case cases[] = {
        {"nothing", {}, "NoData", 4 * h + 6},
        {"h:m:s", {0}, "hms", 4 * h + 6},
        {"h:m", {1}, "hm", 4 * h + 4},
        {"all: seed, killed, exp, floor, all, h:m, h:m:s, PC",
         {0, 1, 2, 3, 4, 5, 6, 7},
         "seed killed exp floor all hm hms pc",
         3 * (4 * h + 6) + 5 * (4 * h + 4)},
        {"PC time and experience", {7, 4}, "exp pc", 2 * (4 * h + 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EnableOnly() takes an initializer list, which a vector cannot become, so it only clears
        // here and the loop sets the flags.
        EnableOnly(option, {});
        for (std::size_t k : c.enabled) option.settings.*ui::kTimeTexts[k].flag = true;
        EXPECT_EQ(option.ComposeText(), c.text);
        EXPECT_EQ(option.Width(h), c.width);
    }
    // Before the first update: the empty texts are joined all the same.
    ui::VeyraTimeOption fresh;
    // Two enabled empty texts still get their separator, which is the single space expected below.
    EnableOnly(fresh, {0, 4});
    EXPECT_EQ(fresh.ComposeText(), " ");
}

// The window in the window manager, on the simulated game (not attached
// until a tick).
class TimeWindow : public sim::AttachedGameTest {
protected:
    // The ini directory and the UI system are set here, before a test can call Open(), because the
    // manager's Init() creates the window from them.
    TimeWindow() : AttachedGameTest(sim::Start::kGame) {
        settings::IniFile::SetDirectoryForTesting(folder_.Path());
        ui::SetUiSystem(system_);
    }
    // The ini directory is shared by the whole process, so it is reset before the temporary folder
    // goes away with the members.
    ~TimeWindow() override { settings::IniFile::SetDirectoryForTesting({}); }

    // A test with settings of its own calls WriteIni() before this, since the window has its
    // settings once Init() is done.
    ui::VeyraTimeWindow& Open() {
        EXPECT_EQ(manager_.Init(), 0);
        auto* window = dynamic_cast<ui::VeyraTimeWindow*>(manager_.Find(settings::kWindowKeyTime));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    platform::headless::HeadlessWindow& Headless(const ui::VeyraTimeWindow& window) {
        return *system_.FindWindow(window.GetWindow()->Handle());
    }
    void WriteIni(const std::string& text) {
        std::ofstream(folder_.Path() / settings::kSettingsFileName, std::ios::binary) << text;
    }
    // Opens the file afresh, so the value comes from the disk and not from the window's state. A
    // missing key gives an empty string, which matches none of the expected values.
    std::string IniValue(const std::string& key) {
        settings::IniFile ini;
        ini.Open(settings::kSettingsFileName);
        return ini.GetString("VeyraTime." + key, "");
    }
    int Run() {
        return Tick([&] { manager_.Update(); });
    }

    support::TempDir folder_{"veyra_time_"};
    // Declared before manager_, which keeps a reference to it; members are destroyed in reverse
    // order, so the manager goes first.
    platform::headless::HeadlessWindowSystem system_;
    ui::WindowManager manager_{system_};
};

TEST_F(TimeWindow, SwitchesTextsByCommandAndSavesThem) {
    WriteIni("[VeyraTime]\nrefreshTime_=5\nPrintTime=0\nPrintExp=1\n");
    ui::VeyraTimeWindow& window = Open();
    auto& headless = Headless(window);
    EXPECT_EQ(headless.ClassName(), "VeyraTime");
    EXPECT_EQ(window.Title(), "VeyraTime 1.1.33");
    EXPECT_TRUE(headless.Spec().toolWindow);
    EXPECT_EQ(headless.Timers(), (std::map<std::uint32_t, std::uint32_t>{{1, 10}}));
    EXPECT_FALSE(headless.IsVisible());

    ui::VeyraTimeOption& option = window.Option();
    for (std::uint32_t k = 0; k < ui::kTimeTexts.size(); ++k) {
        SCOPED_TRACE(1050 + k);
        const bool before = option.IsEnabled(k);
        // Each flag is switched exactly once. PrintTime therefore goes from 0 to 1 and PrintExp
        // from 1 to 0, so the saved values differ from those in the ini file.
        window.OnCommand(1050 + k);
        EXPECT_EQ(option.IsEnabled(k), !before);
    }
    window.OnCommand(1014);
    // The file is read back only after the window is destroyed, so the test holds whether a value
    // is saved at the command or at the close.
    window.DestroyWindow();
    const std::map<std::string, std::string> saved{
        {"PrintTime", "1"},      {"PrintTime2", "1"},         {"PrintAllTurn", "1"},      {"PrintFloorTurn", "1"},
        {"PrintExp", "0"},       {"PrintKilledMonster", "1"}, {"PrintRandomNumber", "1"}, {"PrintPcTime", "1"},
        {"Position", "1014"},    {"refreshTime_", "5"},
    };
    for (const auto& [key, value] : saved) EXPECT_EQ(IniValue(key), value) << key;
}

TEST_F(TimeWindow, MenuShowsTheSwitchesAndThePreset) {
    ui::VeyraTimeWindow& window = Open();
    EnableOnly(window.Option(), {2, 7});
    window.OnCommand(1014);
    const platform::ui::Menu menu = window.BuildMenu();
    EXPECT_EQ(MenuTexts(menu.items),
              (std::vector<std::string>{"前面表示", "透過", "-", "表示", "-", "位置", "-", "閉じる"}));
    EXPECT_EQ(MenuTexts(menu.items[3].items),
              (std::vector<std::string>{"時間(hh:mm:ss)", "時間(hh:mm)", "ダンジョンでの経過ターン",
                                        "フロアでの経過ターン", "経験値", "倒したモンスター数", "乱数値", "-",
                                        "時間(PC)"}));
    std::vector<std::uint32_t> ids;
    std::vector<std::string> checked;
    // A separator stands before the PC time, so a menu position is not a text index: command 1057
    // is the ninth item. Only string items give an id.
    for (const MenuItem& item : menu.items[3].items) {
        if (item.kind == MenuItem::Kind::kString) ids.push_back(item.id);
        if (item.checked) checked.push_back(item.text);
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057}));
    EXPECT_EQ(checked, (std::vector<std::string>{"ダンジョンでの経過ターン", "時間(PC)"}));
    std::vector<std::pair<std::uint32_t, bool>> presets;
    for (const MenuItem& item : menu.items[5].items) presets.emplace_back(item.id, item.checked);
    EXPECT_EQ(MenuTexts(menu.items[5].items), (std::vector<std::string>{"固定なし", "左下に固定", "右下に固定"}));
    EXPECT_EQ(presets, (std::vector<std::pair<std::uint32_t, bool>>{{1010, false}, {1012, false}, {1014, true}}));
}

TEST_F(TimeWindow, FollowsTheGameWindowAndReadsOnlyWithTheHero) {
    ui::VeyraTimeWindow& window = Open();
    window.SetShown(true);
    EnableOnly(window.Option(), {0, 6});
    game.SetWorkArea(GameWorkArea::kPlayTime, kOneHour);
    Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord502, 65535);
    // Line height and width are asked of the window, so the expected places do not depend on the
    // font's size.
    const int h = window.LineHeight();
    const int width = window.Option().Width(h);

    // The game window is at (100, 50)-(740, 530).
    struct Case {
        std::uint32_t preset;
        int x, y;  // the game window's top-left corner
        std::pair<int, int> expected;
    };
    // The game window is 640 by 480. Left pinning adds 5 to its left edge: 100 + 5 = 105. Right
    // pinning takes the width and 5 off its right edge: 200 + 640 = 840. Both stand h + 11 above
    // the bottom edge. The last case moves the game to (0, 0) to show that an unpinned window
    // keeps its place.
    const Case cases[] = {
        {1012, 100, 50, {105, 530 - h - 11}},
        {1012, 200, 60, {205, 540 - h - 11}},  // moved: follows on the next tick
        {1014, 200, 60, {840 - width - 5, 540 - h - 11}},
        {1010, 0, 0, {840 - width - 5, 540 - h - 11}},  // no pinning: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        window.OnCommand(c.preset);
        for (const platform::WindowEntry& entry : host.Windows()) {
            if (entry.ownerPid == game.Pid()) host.MoveWindowTo(entry.handle, c.x, c.y);
        }
        ASSERT_EQ(Run(), 5);
        const platform::Rect placed = Headless(window).Placement();
        EXPECT_EQ(std::make_pair(placed.left, placed.top), c.expected);
    }
    EXPECT_EQ(window.Option().ComposeText(), "[65536] 01:00:00");

    // The timer takes the texts' width and paints them.
    system_.AdvanceClock(1000);
    system_.DispatchPending();
    EXPECT_EQ(window.Width(), width);
    EXPECT_TRUE(Headless(window).Frame().HasText("[65536] 01:00:00"));

    // Without the hero the texts stand still.
    game.Hero().Species(2);
    game.SetWorkArea(GameWorkArea::kPlayTime, 2 * kOneHour);
    // The tick now ends with 4 instead of 5, and the two hours written above do not reach the
    // texts.
    ASSERT_EQ(Run(), 4);
    EXPECT_EQ(window.Option().texts[0], "01:00:00");
}

}  // namespace
