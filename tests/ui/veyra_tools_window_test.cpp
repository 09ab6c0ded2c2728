/*
 * Exercises the tool's main window in two ways. The first group builds a whole WindowManager on a
 * headless window system, drives it with posted messages, queued answers and direct command calls,
 * and reads the result from windows, menus and the settings file. The second group runs one window
 * alone against a simulated game, passes its three hooks through a tick and compares the memory
 * writes. Commands that concern the game leave an option or a request behind, which a later tick
 * carries out. The hooks remember the previous tick, so the order of ticks inside a test matters.
 */
#include "ui/veyra_tools_window.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "platform/headless/headless_window_system.h"
#include "support/attached_game.h"
#include "ui/setting_window.h"
#include "ui/ui_system.h"
#include "settings/window_sections.h"
#include "ui/window_manager.h"
#include "ui_fixture.h"

using namespace settings;
using namespace ui;

namespace {

using platform::Rect;
namespace ui = platform::ui;

using MainWindow = UiTest;

// The outer size is 20 cells of 16 by one cell, plus 6 in each direction: from (300, 300) the
// right edge is 626 and the bottom edge 322.
TEST_F(MainWindow, StartsShownAsATwentyCellStripWithItsTitle) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto& main = HeadlessOf(manager.MainWindow());
    EXPECT_EQ(main.ClassName(), "VeyraTools");
    EXPECT_EQ(main.Placement(), (Rect{300, 300, 300 + 20 * 16 + 6, 300 + 16 + 6}));
    EXPECT_TRUE(main.IsVisible());
    EXPECT_EQ(main.SystemMenuTitle(), "VeyraTools 2.3.773");
    EXPECT_EQ(manager.Option().section, "Main");

    // Painting waits in the message queue, so the frame can be read only after the pending
    // messages have been dispatched.
    system_->DispatchPending();
    EXPECT_TRUE(main.Frame().HasText("VeyraTools 2.3.773"));
    EXPECT_EQ(main.Frame().texts.size(), 5u);

    auto& setting = HeadlessOf(manager.Settings());
    EXPECT_EQ(setting.ClassName(), "Option");
    EXPECT_TRUE(setting.Spec().toolWindow);
    EXPECT_FALSE(setting.IsVisible());
    EXPECT_EQ(manager.Settings().Design().fontSize, 12);
    EXPECT_EQ(manager.Settings().Design().backColor, 0xFFFFFFu);
}

TEST_F(MainWindow, BrokenSettingsFileRefusesTheWindowAndKeepsTheFile) {
    // The duplicate key is what makes this file broken: Priority stands twice in one section.
    const std::string broken = "[Main]\nPriority=1\nPriority=2\n";
    WriteIni(broken);
    {
        // The inner scope destroys the manager before the file is compared, so the check also
        // covers what its destructor might write.
        WindowManager manager(*system_);
        EXPECT_EQ(manager.Init(), -1);
        const auto& boxes = system_->MessageBoxes();
        // Stops the test here on a wrong count, since both boxes are indexed below.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, kSettingsBrokenMessage);
        EXPECT_EQ(boxes[0].caption, "VeyraTools");
        // rfind with start position 0 can match only at the beginning, so this compares the prefix
        // and leaves the error code after it open.
        EXPECT_EQ(boxes[1].text.rfind("CreateWindowEx\nClassName:VeyraTools\nErrorCode:", 0), 0u);
        EXPECT_FALSE(manager.MainWindow().IsCreated());
        EXPECT_FALSE(manager.Settings().IsCreated());
        EXPECT_FALSE(manager.IsClosing());
    }
    EXPECT_EQ(RawIni(), broken);
}

TEST_F(MainWindow, PopupEndsWithQuitWhichDestroysTheWindowAndSaves) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto& main = HeadlessOf(manager.MainWindow());
    // Moves away from the starting place at (300, 300), so the saved 12 and 34 can only come from
    // this move.
    main.MoveTo(ui::Point{12, 34});
    // The choice is queued before the click is dispatched, because the popup opens and takes its
    // answer inside DispatchPending.
    system_->QueueMenuChoice(kCommandQuit);
    system_->PostRButtonDown(main.Handle(), ui::Point{2, 2});
    system_->DispatchPending();

    const auto& items = system_->ShownMenus().at(0).menu.items;
    // Guards the fixed indexes and back() below; the items between the separator and the last one
    // are left open here.
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].id, kCommandTopMost);
    EXPECT_EQ(items[1].id, kCommandTransparency);
    EXPECT_EQ(items[2].kind, ui::MenuItem::Kind::kSeparator);
    EXPECT_EQ(items.back().text, "終了");
    EXPECT_EQ(items.back().id, 1007u);

    EXPECT_TRUE(main.IsDestroyed());
    EXPECT_TRUE(manager.IsClosing());
    // The manager is still alive at this point, so the values were saved when the window was
    // destroyed and not by the manager's destructor.
    EXPECT_EQ(IniValue("Main", "WindowLeft"), "12");
    EXPECT_EQ(IniValue("Main", "WindowTop"), "34");
    EXPECT_EQ(IniValue("Main", "Priority"), "1");
}

TEST_F(MainWindow, CloseRequestEndsTheProgramAsQuitDoes) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto& main = HeadlessOf(manager.MainWindow());
    main.MoveTo(ui::Point{56, 78});
    // Posting only queues the request; the window is closed during the dispatch that follows.
    system_->PostClose(main.Handle());
    system_->DispatchPending();

    EXPECT_TRUE(main.IsDestroyed());
    EXPECT_TRUE(manager.IsClosing());
    EXPECT_TRUE(manager.Update());  // the next window pass ends the loop
    EXPECT_EQ(IniValue("Main", "WindowLeft"), "56");
    EXPECT_EQ(IniValue("Main", "WindowTop"), "78");
    EXPECT_EQ(IniValue("Main", "Priority"), "1");
}

// What one command changes, read back from the options and the windows.
TEST_F(MainWindow, CommandsChangeTheirOptionAfterTheirQuestion) {
    // The cases share one window and run in table order, so each starts from the options the
    // previous ones left. "scrolls all, No", for example, expects kNormal because the case before
    // it set that value.
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    VeyraToolsWindow& window = manager.MainWindow();
    VeyraToolsOption& o = window.Option();
    // Bound by reference to the live flags, so the lambdas in the table see the state after each
    // command without asking the manager again.
    bool& settingShown = *manager.Settings().ShownFlag();
    bool& hackShown = *manager.Find(kWindowKeyHack)->ShownFlag();
    // A copy on purpose: hackShown follows the window, and the hack window case needs the value
    // from before its command.
    const bool hackShownAtStart = hackShown;
    using Answer = ui::MessageBoxAnswer;
    const char* const kFire = "炎のグラフィックが通常と異なる動作になります。\n宜しいですか？";
    const char* const kDump = "メモリダンプを取得します。";
    struct Case {
        const char* name;
        std::uint32_t id;
        // Also decides how many boxes are expected: one with a value, none without.
        std::optional<Answer> answer;  // the question's answer; none: no question
        const char* question;
        std::function<bool()> holds;
    };
    // Size commands map as id minus 1051, so 1066 gives 15 and 1067 gives 16. Commands without
    // effect are checked against earlier state: 1071 must leave the priority at 1, and 1088 and
    // 1098 must leave the settings window shown. The shopkeeper option asks only when it is being
    // switched on; the third 1075 clears it without a box.
    const std::vector<Case> cases = {
        {"size 0", 1051, {}, nullptr, [&] { return o.gameWindowSize == 0; }},
        {"size 1", 1052, {}, nullptr, [&] { return o.gameWindowSize == 1; }},
        {"size 15", 1066, {}, nullptr, [&] { return o.gameWindowSize == 15; }},
        {"size 16", 1067, {}, nullptr, [&] { return o.gameWindowSize == 16; }},
        {"high", 1069, {}, nullptr, [&] { return o.priority == 2; }},
        {"realtime", 1068, {}, nullptr, [&] { return o.priority == 1; }},
        {"normal is not a command", 1071, {}, nullptr, [&] { return o.priority == 1; }},
        {"pin", 1072, {}, nullptr, [&] { return o.keepGameWindowPosition; }},
        {"random", 1073, {}, nullptr, [&] { return o.changeRandomNumbers; }},
        {"status", 1074, {}, nullptr, [&] { return o.checkVeyraStatus; }},
        {"shopkeeper, No", 1075, Answer::kNo, kFire, [&] { return !o.killTenshu; }},
        {"shopkeeper, Yes", 1075, Answer::kYes, kFire, [&] { return o.killTenshu; }},
        {"shopkeeper off unasked", 1075, {}, nullptr, [&] { return !o.killTenshu; }},
        {"map sets", 1076, {}, nullptr, [&] { return o.addMapset; }},
        {"resonance", 1077, {}, nullptr, [&] { return o.dragonSet; }},
        {"invincibility", 1078, {}, nullptr, [&] { return o.mutekiBug; }},
        {"invincibility again", 1078, {}, nullptr, [&] { return !o.mutekiBug; }},
        {"scrolls normal, Yes", 1082, Answer::kYes,
         "白紙の巻物に書き込める巻物を、全て有効にします。\n(通常書き込める物のみ。)",
         [&] { return o.scrollFlagsRequest == ScrollFlagsRequest::kNormal; }},
        {"scrolls all, No", 1083, Answer::kNo,
         "白紙の巻物に書き込める巻物を、全て有効にします。\n(通常書き込めない物も含む。)",
         [&] { return o.scrollFlagsRequest == ScrollFlagsRequest::kNormal; }},
        {"scrolls all, Yes", 1083, Answer::kYes,
         "白紙の巻物に書き込める巻物を、全て有効にします。\n(通常書き込めない物も含む。)",
         [&] { return o.scrollFlagsRequest == ScrollFlagsRequest::kAll; }},
        {"scrolls none, Yes", 1084, Answer::kYes, "白紙の巻物に書き込める巻物を、全て無効にします。",
         [&] { return o.scrollFlagsRequest == ScrollFlagsRequest::kNothing; }},
        {"dump, No", 1085, Answer::kNo, kDump, [&] { return !o.dumpRequest; }},
        {"dump, Yes", 1085, Answer::kYes, kDump, [&] { return o.dumpRequest; }},
        {"capture", 1086, {}, nullptr, [&] { return o.captureRequest; }},
        {"settings window", 1087, {}, nullptr, [&] { return settingShown; }},
        {"hack window", 1091, {}, nullptr, [&] { return hackShown != hackShownAtStart; }},
        {"a window that is not there", 1088, {}, nullptr, [&] { return settingShown; }},
        {"no screenshot window", 1098, {}, nullptr, [&] { return settingShown; }},
    };
    for (const Case& c : cases) {
        const std::size_t boxes = system_->MessageBoxes().size();
        // Must come before OnCommand, which asks the question and uses the answer within the same
        // call.
        if (c.answer) system_->QueueMessageBoxAnswer(*c.answer);
        window.OnCommand(c.id);
        EXPECT_TRUE(c.holds()) << c.name;
        // Fatal on a mismatch, because otherwise back() below could pick up the box of an earlier
        // case.
        ASSERT_EQ(system_->MessageBoxes().size(), boxes + (c.answer ? 1 : 0)) << c.name;
        if (c.answer) {
            const auto& box = system_->MessageBoxes().back();
            EXPECT_EQ(box.text, c.question) << c.name;
            EXPECT_EQ(box.caption, "VeyraTools") << c.name;
            EXPECT_EQ(box.kind, ui::MessageBoxKind::kYesNo) << c.name;
        }
    }
}

// Items of a menu level by id (submenus searched too).
const ui::MenuItem* FindItem(const std::vector<ui::MenuItem>& items, std::uint32_t id) {
    // Searches depth first and returns the first match. Only string items count, so the id of a
    // separator or submenu head cannot match. The pointer refers into the given menu and is valid
    // only while that menu lives; the result is null when no item has the id.
    for (const ui::MenuItem& item : items) {
        if (item.kind == ui::MenuItem::Kind::kString && item.id == id) return &item;
        if (const ui::MenuItem* inner = FindItem(item.items, id)) return inner;
    }
    return nullptr;
}

TEST_F(MainWindow, MenuShowsTheOptionsAsChecksAndGreysTheShopkeeperFixWithoutTheStatusCheck) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    VeyraToolsWindow& window = manager.MainWindow();
    VeyraToolsOption& o = window.Option();

    // Kept in a local because items and sizes below refer into it.
    ui::Menu menu = window.BuildMenu();
    const auto& items = menu.items;
    // Head, the window list (only the windows there are count), features, settings, priority, quit.
    EXPECT_EQ(MenuTexts(items), (std::vector<std::string>{"前面表示", "透過", "-", "VeyraWS", "VeyraTime", "VeyraLapTime",
                                               "VeyraHack", "VeyraHistory", "VeyraRestart", "VeyraMonster",
                                               "VeyraMonster2", "VeyraNetwork", "-", "機能", "-", "設定",
                                               "優先順位", "-", "終了"}));
    // Index 13 is the features entry in the list above, and its first child holds the size
    // presets.
    const auto& sizes = items[13].items.at(0);
    EXPECT_EQ(sizes.text, "ケルナのウィンドウサイズを変更");
    // The sixteen entries are presets 0 to 15, with ids counting up from 1051: entry 15 has 1051 +
    // 15 = 1066.
    ASSERT_EQ(sizes.items.size(), 16u);
    EXPECT_EQ(sizes.items[0].text, "変更しない");
    EXPECT_EQ(sizes.items[1].text, "160*120");
    EXPECT_EQ(sizes.items[15].text, "1280*960");
    EXPECT_EQ(sizes.items[15].id, 1066u);
    EXPECT_TRUE(sizes.items[0].checked);

    // Returns a copy of the item, since the menu built here is gone when the lambda returns.
    const auto fix = [&] { return *FindItem(window.BuildMenu().items, kCommandKillShopkeeperFix); };
    // The option stays true throughout; the missing status check alone makes the item grey and
    // unchecked.
    o.killTenshu = true;
    EXPECT_TRUE(fix().grayed);
    EXPECT_FALSE(fix().checked);
    o.checkVeyraStatus = true;
    EXPECT_FALSE(fix().grayed);
    EXPECT_TRUE(fix().checked);

    struct Check {
        std::uint32_t id;
        std::function<void()> set;
    };
    const std::vector<Check> checks = {
        {1052, [&] { o.gameWindowSize = 1; }},
        {1066, [&] { o.gameWindowSize = 15; }},
        {1069, [&] { o.priority = 2; }},
        {1072, [&] { o.keepGameWindowPosition = true; }},
        {1073, [&] { o.changeRandomNumbers = true; }},
        {1076, [&] { o.addMapset = true; }},
        {1077, [&] { o.dragonSet = true; }},
        {1078, [&] { o.mutekiBug = true; }},
        {1087, [&] { manager.Settings().SetShown(true); }},
        {1091, [&] { manager.Find(kWindowKeyHack)->SetShown(true); }},
    };
    // Each item has to be unchecked before its setter and checked after it. Options are not reset
    // between rounds, so the two sizes work as a pair: 1066 is still unchecked while the size is
    // 1.
    for (const Check& check : checks) {
        // Puts the hack window into a known hidden state, which the last entry needs to start
        // unchecked.
        manager.Find(kWindowKeyHack)->SetShown(false);
        EXPECT_FALSE(FindItem(window.BuildMenu().items, check.id)->checked) << check.id;
        check.set();
        EXPECT_TRUE(FindItem(window.BuildMenu().items, check.id)->checked) << check.id;
    }
    EXPECT_TRUE(FindItem(window.BuildMenu().items, kCommandPriorityRealtime) != nullptr);

    // Preset 16 comes from the file only: no size is checked.
    o.gameWindowSize = 16;
    // The assignment may replace the elements that sizes refers to, so the loop reaches down from
    // menu again.
    menu = window.BuildMenu();
    for (const auto& item : menu.items[13].items.at(0).items) EXPECT_FALSE(item.checked) << item.text;
}

// Shared by SeedHack and the tick tests, so that the dungeon entered is one the hack accepts.
constexpr std::uint8_t kHackDungeon = 7;

// A hack of one dungeon type with a fixed run seed.
class SeedHack final : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t type) const override { return type == kHackDungeon; }
    // Wider than 16 bits, so a test can tell the low half, 0x2345, from the whole value.
    int GetRandomSeed() const override { return 0x12345; }
};

class MainWindowTicks : public sim::AttachedGameTest {
protected:
    // The body runs once system_ and window exist. The leading :: is needed because ui alone names
    // platform::ui in this namespace.
    MainWindowTicks() : AttachedGameTest(sim::Start::kGame) { ::ui::SetUiSystem(system_); }

    // One tick of the main window's hooks as the loop runs them.
    void RunTick(bool closing = false) {
        // Empties the log first, so the writes compared after a call belong to this one tick.
        game.ClearWriteLog();
        Tick([&] {
            window.PreUpdate(closing);
            window.Update(closing);
            window.PostUpdate(closing);
        });
    }
    // The seed is a 16-bit value at offset 502 of the dungeon state record.
    game::GameAddress SeedAt() { return game.Record(game::ObjTable::kDungeonStateRecord) + 502; }

    platform::headless::HeadlessWindowSystem system_;
    VeyraToolsWindow window;
};

TEST_F(MainWindowTicks, HooksDoNothingWhileClosingAndCarryRequestsOutWithTheHero) {
    VeyraToolsOption& o = window.Option();
    o.gameWindowSize = 1;
    o.keepGameWindowPosition = true;
    o.gameWindowX = 5;
    o.gameWindowY = 6;
    o.scrollFlagsRequest = ScrollFlagsRequest::kAll;
    // A closing tick must leave the request pending as well as the game untouched; the same
    // request is then used up by the normal tick.
    RunTick(true);
    EXPECT_TRUE(host.windowChanges.empty());
    EXPECT_TRUE(game.WriteLog().empty());
    EXPECT_EQ(o.scrollFlagsRequest, ScrollFlagsRequest::kAll);

    RunTick();
    EXPECT_EQ(host.windowChanges.size(), 2u);
    EXPECT_EQ(o.scrollFlagsRequest, ScrollFlagsRequest::kNone);
    EXPECT_EQ(Mem().U32(game::GameAddress{0xCF2E08}), 0xFFFFFFFFu);
    // The left edge equals gameWindowX, so the pinned position reached the game's window.
    EXPECT_EQ(host.Windows().at(0).rect.left, 5);
}

TEST_F(MainWindowTicks, FloorStartTakesTheRunningHacksSeed) {
    game.EnterDungeon(kHackDungeon, 1);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
    Mem().SetU16(SeedAt(), 0x1111);
    const std::uint32_t seedByte = (Block() + 0xC8B70).Value();
    // Differs from the pristine byte, so that restoring it really changes memory.
    Mem().SetU8(game::GameAddress{seedByte}, 0x5A);

    // Without a hack or the option the seed stays and the byte is restored.
    RunTick();
    EXPECT_EQ(Mem().U16(SeedAt()), 0x1111);
    EXPECT_EQ(Writes(), (std::vector<Write>{{seedByte, Pristine(0xC8B70, 1)}}));
    EXPECT_EQ(game::TheGameSnapshot().randomNumber, 0x1111);

    // The next floor with the hack: its seed's low half, the byte restored.
    // A running hack has the hero status checked: the shopkeeper bytes every tick.
    hack::TheHackContext().hack = std::make_unique<SeedHack>();
    // These two six-byte writes come first in a tick; the comparisons below are sensitive to
    // order.
    const std::vector<Write> shopkeeper{{(Block() + 0x4CAE2).Value(), {0x4F, 0x10, 0x00, 0xFF, 0xB0, 0x01}},
                                        {(Block() + 0x4CAF3).Value(), {0x4F, 0x56, 0x00, 0xFF, 0xB0, 0x03}}};
    // The counter has to pass through 0 before 1 counts as a new floor; the last tick of this test
    // stays at 1 and writes no seed.
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
    RunTick();
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
    RunTick();
    std::vector<Write> expected = shopkeeper;
    // 0x12345 cut to 16 bits is 0x2345, stored low byte first as 45 23.
    expected.push_back({SeedAt().Value(), {0x45, 0x23}});
    // Expected again although the first floor start already put the byte back.
    expected.push_back({seedByte, Pristine(0xC8B70, 1)});
    EXPECT_EQ(Writes(), expected);
    // Game memory now holds 0x2345, but the snapshot keeps the value from before the hook's write.
    EXPECT_EQ(game::TheGameSnapshot().randomNumber, 0x1111);
    // The rest of the floor writes no seed.
    RunTick();
    EXPECT_EQ(Writes(), shopkeeper);
}

TEST_F(MainWindowTicks, MapSetsAreDrawnAnewOnlyWhenTheCounterTurnsZero) {
    game.EnterDungeon(kHackDungeon, 1);
    window.Option().addMapset = true;
    const auto blockWrites = [&] {
        int count = 0;
        for (const Write& write : Writes()) {
            // Counts only writes at or above the dungeon block's address, so lower ones do not
            // disturb the numbers.
            if (write.first >= sim::kDefaultDungeonBlock.Value()) ++count;
        }
        return count;
    };
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
    RunTick();
    EXPECT_EQ(blockWrites(), 2);
    // The counter is still 0 but did not change to it, so nothing is drawn a second time.
    RunTick();
    EXPECT_EQ(blockWrites(), 0);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
    RunTick();
    EXPECT_EQ(blockWrites(), 0);
}

}  // namespace
