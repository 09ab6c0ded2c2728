/*
 * Drives the history window through its command ids, its menu and its ini section, and checks that
 * all three work on one set of options. The first test finds the window among those the manager
 * made; the others construct it directly and reach its options through Manager(). Commands change
 * the options, BuildMenu() turns them into check marks, Init() loads them, and destroying the
 * window writes them back.
 */
#include "ui/history/veyra_history_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/window_sections.h"
#include "ui/veyra_tools_window.h"
#include "ui/window_manager.h"
#include "ui/ui_fixture.h"

namespace {

using platform::ui::MenuItem;
using settings::VeyraHistorySettings;

using HistoryWindow = UiTest;

// The window exists once the manager is initialised but stays hidden. Command 1092 goes to the
// main window, not to this one, and its effect is checked after the manager's Update().
TEST_F(HistoryWindow, JoinsTheWindowsHiddenAndTheMainWindowsCommandShowsIt) {
    ui::WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto* window = dynamic_cast<ui::VeyraHistoryWindow*>(manager.Find(settings::kWindowKeyHistory));
    ASSERT_NE(window, nullptr);
    auto& headless = HeadlessOf(*window);
    EXPECT_EQ(headless.ClassName(), "VeyraHistory");
    EXPECT_TRUE(headless.Spec().toolWindow);
    EXPECT_EQ(window->Manager().title, "VeyraHistory 1.5.56");
    EXPECT_EQ(window->Manager().options.section, "VeyraHistory");
    EXPECT_FALSE(headless.IsVisible());

    manager.MainWindow().OnCommand(1092);
    manager.Update();
    EXPECT_TRUE(headless.IsVisible());
    // The width follows the font: a line height of 20 would give 15 * 20 + 6 = 306.
    EXPECT_EQ(headless.Placement().right - headless.Placement().left, 15 * window->LineHeight() + 6);
    system_->DispatchPending();
    EXPECT_TRUE(headless.Frame().HasText("VeyraHistory 1.5.56"));
}

TEST_F(HistoryWindow, CommandsToggleOrSetTheirOption) {
    ui::VeyraHistoryWindow window;
    VeyraHistorySettings& o = window.Manager().options;
    struct Switch {
        std::uint32_t id;
        // A pointer to member lets one loop read each field through o, the window's live options,
        // before and after its command.
        bool VeyraHistorySettings::*option;
    };
    const Switch switches[] = {
        {1050, &VeyraHistorySettings::ipei}, {1051, &VeyraHistorySettings::iphi}, {1052, &VeyraHistorySettings::ipfi},
        {1053, &VeyraHistorySettings::ipai}, {1054, &VeyraHistorySettings::ipci}, {1056, &VeyraHistorySettings::ipsi},
        {1057, &VeyraHistorySettings::ipfm}, {1058, &VeyraHistorySettings::ipam}, {1059, &VeyraHistorySettings::ipft},
        {1060, &VeyraHistorySettings::ipat}, {1064, &VeyraHistorySettings::ipmp}, {1065, &VeyraHistorySettings::iptd},
        {1066, &VeyraHistorySettings::ipud}, {1067, &VeyraHistorySettings::ipia}, {1068, &VeyraHistorySettings::ipma},
        {1069, &VeyraHistorySettings::ipta}, {1076, &VeyraHistorySettings::iptm}, {1077, &VeyraHistorySettings::ipra},
        {1084, &VeyraHistorySettings::iasd},
    };
    // Each id is sent twice: a command that merely set its option would fail one of the two
    // checks, and the second send restores the starting value.
    for (const Switch& row : switches) {
        SCOPED_TRACE(row.id);
        const bool before = o.*row.option;
        window.OnCommand(row.id);
        EXPECT_EQ(o.*row.option, !before);
        window.OnCommand(row.id);
        EXPECT_EQ(o.*row.option, before);
    }
    // These ids pick one of three values instead of flipping a flag: k = 2 sends 1063 and 1075 and
    // expects 2 in both ipah and iphc.
    for (std::uint32_t k = 0; k < 3; ++k) {
        window.OnCommand(1061 + k);
        EXPECT_EQ(o.ipah, static_cast<int>(k));
        window.OnCommand(1073 + k);
        EXPECT_EQ(o.iphc, static_cast<int>(k));
    }
    window.OnCommand(ui::kCommandHistorySetData);
    EXPECT_TRUE(window.Manager().acquireNow);
    // Switching the auto mode drops the request for data that the previous command raised.
    window.OnCommand(ui::kCommandHistoryToggleAuto);
    EXPECT_FALSE(window.Manager().acquireNow);
}

TEST_F(HistoryWindow, TheMenuShowsTheModeAndTheSectionsAsChecks) {
    ui::VeyraHistoryWindow window;
    VeyraHistorySettings& o = window.Manager().options;
    // Separators take up an index as well, so the two submenus are items 3 and 4, and the entries
    // after a separator in the output list count it too.
    std::vector<MenuItem> items = window.BuildMenu().items;
    EXPECT_EQ(MenuTexts(items), (std::vector<std::string>{"前面表示", "透過", "-", "データ取得", "出力項目", "-", "閉じる"}));
    const std::vector<MenuItem>& mode = items[3].items;
    EXPECT_EQ(MenuTexts(mode), (std::vector<std::string>{"Auto", "Manual"}));
    EXPECT_TRUE(mode[0].checked);
    EXPECT_FALSE(mode[1].checked);
    EXPECT_EQ(mode[1].id, ui::kCommandHistoryToggleAuto);

    const std::vector<MenuItem>& output = items[4].items;
    EXPECT_EQ(MenuTexts(output),
              (std::vector<std::string>{"装備アイテム", "所持アイテム", "初期配置アイテム", "アイテム", "変化アイテム",
                                        "店アイテム", "初期配置モンスター", "モンスター", "初期配置罠", "罠", "秘技",
                                        "地形", "-", "時間データ", "ターンデータ", "-", "アイテム集計",
                                        "モンスター集計", "罠集計", "秘技習得階層", "-", "集計をTab区切りで出力",
                                        "出現しなかったものも出力"}));
    EXPECT_TRUE(output[0].checked);
    EXPECT_FALSE(output[11].checked);  // terrain is off by default
    EXPECT_EQ(MenuTexts(output[10].items), (std::vector<std::string>{"出力しない", "全ダンジョン", "秘技ダンジョンのみ"}));
    // ipah is the index of the checked entry: 2 by default, and 0 after the change further down.
    EXPECT_TRUE(output[10].items[2].checked);
    EXPECT_EQ(output[19].items[0].id, 1073u);

    o.iasd = false;
    o.ipei = false;
    o.ipmp = true;
    o.ipah = 0;
    // mode and output refer into the vector replaced here, so the checks below index items afresh.
    items = window.BuildMenu().items;
    // With iasd off, the check moves from Auto to Manual and a third entry appears for asking for
    // the data by hand.
    EXPECT_EQ(MenuTexts(items[3].items), (std::vector<std::string>{"Auto", "Manual", "SetData"}));
    EXPECT_TRUE(items[3].items[1].checked);
    EXPECT_EQ(items[3].items[2].id, ui::kCommandHistorySetData);
    EXPECT_FALSE(items[4].items[0].checked);
    EXPECT_TRUE(items[4].items[11].checked);
    EXPECT_TRUE(items[4].items[10].items[0].checked);
    EXPECT_FALSE(items[4].items[10].items[2].checked);
}

// The inner blocks matter: the window saves in its destructor, so the file can be checked only
// after the block has ended.
TEST_F(HistoryWindow, LoadsItsSettingsAtCreationAndSavesAllButTheReadOnlyKeyWhenDestroyed) {
    WriteIni("[VeyraHistory]\nipei=0\nipah=1\niws8nn1=1\n");
    {
        ui::VeyraHistoryWindow window;
        ASSERT_TRUE(window.Init());
        const VeyraHistorySettings& o = window.Manager().options;
        EXPECT_FALSE(o.ipei);
        EXPECT_EQ(o.ipah, 1);
        EXPECT_TRUE(o.iws8nn1);
        EXPECT_TRUE(o.iasd);
        // 1050 flips ipei from the loaded 0 to 1, and 1064 turns ipmp on from its default. iasd
        // was not in the file, so the save adds it with its default.
        window.OnCommand(1050);
        window.OnCommand(1064);
    }
    EXPECT_EQ(IniValue("VeyraHistory", "ipei"), "1");
    EXPECT_EQ(IniValue("VeyraHistory", "ipmp"), "1");
    EXPECT_EQ(IniValue("VeyraHistory", "ipah"), "1");
    EXPECT_EQ(IniValue("VeyraHistory", "iasd"), "1");

    WriteIni("");
    {
        ui::VeyraHistoryWindow window;
        ASSERT_TRUE(window.Init());
        // Set in memory only, to show that the save skips this key. ipra, written as 0 in the same
        // save, proves that the save did run.
        window.Manager().options.iws8nn1 = true;
    }
    EXPECT_EQ(IniValue("VeyraHistory", "iws8nn1"), "");
    EXPECT_EQ(IniValue("VeyraHistory", "ipra"), "0");
}

}  // namespace
