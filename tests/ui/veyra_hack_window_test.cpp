/*
 * Tests the hack menu, both as a flat table and as the nested menu built from it, and the window
 * that selects a hack from that menu. The table tests flatten a built menu back to pre-order rows
 * and compare them with the table. The window tests send commands or a queued menu choice and read
 * the outcome from the hack context, the list's settings, the message boxes and the settings file.
 * The table index ties these together: it gives a leaf its command number and is saved as
 * lastHack.
 */
#include "ui/veyra_hack_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "settings/ini_file.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "ui/window_manager.h"
#include "ui_fixture.h"

using namespace ui;
using platform::ui::Menu;
using platform::ui::MenuItem;

namespace {

constexpr std::int64_t kOrdinaryDay = 1781524800;  // 15 June 2026, noon UTC
constexpr std::int64_t kAprilFirst = 1775044800;   // 1 April 2026, noon UTC

// A menu in pre-order, as the table holds it: (kind, text, id).
using FlatItem = std::tuple<hack::HackMenuRowKind, std::string, std::uint32_t>;

// Appends to out, so one vector gathers every depth of the recursion. A submenu becomes an opener,
// its children and a closer, the order the table uses; openers and closers get id 0 because only
// leaves carry a command.
void Flatten(const std::vector<MenuItem>& items, std::vector<FlatItem>& out) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::kSubmenu) {
            out.emplace_back(hack::HackMenuRowKind::kOpener, item.text, 0);
            Flatten(item.items, out);
            out.emplace_back(hack::HackMenuRowKind::kCloser, "", 0);
        } else {
            out.emplace_back(hack::HackMenuRowKind::kLeaf, item.text, item.id);
        }
    }
}

// The whole menu as BuildHackMenu shows it from index 0, the end of the top
// level counted as its closer.
std::vector<FlatItem> FlatMenu(hack::HackTable table, int& index) {
    Menu menu;
    // index is passed by reference and moved on by the build, so a caller sets the start and
    // afterwards reads where the build stopped.
    BuildHackMenu(menu, table, index);
    std::vector<FlatItem> flat;
    Flatten(menu.items, flat);
    // Flatten closes only submenus, so the row that ends the top level is added by hand.
    flat.emplace_back(hack::HackMenuRowKind::kCloser, "", 0);
    return flat;
}

class NamedHack : public hack::VeyraHack {
public:
    explicit NamedHack(std::string name) : name_(std::move(name)) {}
    std::string GetHackName() const override { return name_; }

private:
    std::string name_;
};

TEST(HackMenu, ReadsEachLeafNameOnceAndKeepsItInTheTable) {
    // make_unique value-initialises the array, so the entries start out as default ones. The
    // closers rely on this: WriteMenuCloser gets no table and can only move the index on, leaving
    // a default entry to be read as the end of a submenu.
    auto entries = std::make_unique<std::array<hack::VeyraHackType, hack::kMaxHack>>();
    hack::HackTable table(*entries);
    int made = 0;
    auto counting = [&made](const char* name) -> hack::HackFactory {
        // name is captured by value because the factory is called after counting has returned;
        // made is captured by reference so that the three factories raise one counter.
        return [&made, name] {
            ++made;
            return std::make_unique<NamedHack>(name);
        };
    };
    int index = 0;
    hack::WriteMenuOpener(table, index, "A");
    hack::WriteMenuLeaf(table, index, counting("one"));
    hack::WriteMenuOpener(table, index, "B");
    hack::WriteMenuLeaf(table, index, counting("two"));
    hack::WriteMenuCloser(index);
    hack::WriteMenuCloser(index);
    hack::WriteMenuLeaf(table, index, counting("three"));

    using enum hack::HackMenuRowKind;
    // A leaf's id is 35000 plus its place in the table, and openers and closers take up places
    // too: "two" is the fourth row, index 3, so it gets 35003, and "three" comes after two closers
    // at index 6.
    const std::vector<FlatItem> expected{
        {kOpener, "A", 0},           {kLeaf, "one", 35001}, {kOpener, "B", 0}, {kLeaf, "two", 35003},
        {kCloser, "", 0},            {kCloser, "", 0},      {kLeaf, "three", 35006},
        {kCloser, "", 0},  // the end of the table's contents
    };
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // index stands at 7 here, left there by the writing or by the previous build. The second
        // pass must still find made at 3: rebuilding the menu may not call the factories again.
        index = 0;
        EXPECT_EQ(FlatMenu(table, index), expected);
        EXPECT_EQ(index, 7);
        EXPECT_EQ(made, 3);
        EXPECT_EQ(table[3].name, "two");
    }
}

TEST(HackMenu, MirrorsTheWholeTableOnEitherDay) {
    for (const std::int64_t day : {kOrdinaryDay, kAprilFirst}) {
        SCOPED_TRACE(day);
        menu::HackList list(day);
        const int count = list.Count();
        std::vector<FlatItem> expected;
        // Runs up to and including count, because the entry there ends the top level and falls
        // into the last branch as a closer.
        for (int index = 0; index <= count; ++index) {
            const hack::VeyraHackType& entry = list.Entry(index);
            if (entry.IsLeaf()) {
                // Asks a fresh hack for its name instead of reading entry.name, so the expectation
                // does not depend on the names kept in the table.
                expected.emplace_back(hack::HackMenuRowKind::kLeaf, entry.factory()->GetHackName(),
                                      kCommandHackFirst + static_cast<std::uint32_t>(index));
            } else if (entry.IsOpener()) {
                expected.emplace_back(hack::HackMenuRowKind::kOpener, entry.name, 0);
            } else {
                expected.emplace_back(hack::HackMenuRowKind::kCloser, "", 0);
            }
        }
        int index = 0;
        EXPECT_EQ(FlatMenu(list.Table(), index), expected);
        EXPECT_EQ(index, count);
        EXPECT_EQ(list.Entry(5).name, "MonsterPlusHard");
    }
}

class HackWindowTest : public UiTest {
protected:
    hack::HackContext& context_ = hack::TheHackContext();
};

TEST_F(HackWindowTest, JoinsTheWindowsHiddenAndHoldsTheHackMenuInItsContextMenu) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto* window = dynamic_cast<VeyraHackWindow*>(manager.Find("06Hack"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->startUpFlag);
    auto& headless = HeadlessOf(*window);
    EXPECT_EQ(headless.ClassName(), "VeyraHack");
    EXPECT_FALSE(headless.IsVisible());
    EXPECT_EQ(window->List().settings.section, "VeyraHack");

    // Set before the click because the check marks are taken from the context when the menu is
    // built. The choice has to be waiting as well: one DispatchPending handles the click, shows
    // the menu and carries out the selection.
    context_.OptionRing = true;
    system_->QueueMenuChoice(kCommandHackFirst + 5);
    system_->PostRButtonDown(headless.Handle(), platform::ui::Point{1, 1});
    system_->DispatchPending();

    const std::vector<MenuItem>& items = system_->ShownMenus().at(0).menu.items;
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].id, kCommandTopMost);
    EXPECT_EQ(items[3].text, "前回プレイしたHack");
    EXPECT_EQ(items[3].id, kCommandReselectLastHack);
    EXPECT_EQ(items[4].text, "HackType");
    ASSERT_EQ(items[4].items.size(), 23u);
    EXPECT_EQ(items[4].items.front().text, "Monster");
    EXPECT_EQ(items[4].items.back().text, "Support");
    EXPECT_EQ(items[5].text, "Option");
    ASSERT_EQ(items[5].items.size(), 2u);
    EXPECT_EQ(std::tie(items[5].items[0].text, items[5].items[0].id, items[5].items[0].checked),
              std::make_tuple(std::string("アイテム名識別済"), kCommandOptionShikibetsu, false));
    EXPECT_EQ(std::tie(items[5].items[1].text, items[5].items[1].id, items[5].items[1].checked),
              std::make_tuple(std::string("腕輪不壊"), kCommandOptionRing, true));
    EXPECT_EQ(items[6].text, "機能");
    ASSERT_EQ(items[6].items.size(), 3u);
    EXPECT_EQ(items[6].items[0].text, "ItemConfig.txt再読み込み");
    EXPECT_EQ(items[6].items[1].text, "ReplaceName.txt再読み込み");
    EXPECT_EQ(items[6].items[2].text, "起動時に前回プレイしていたHackを選択");
    EXPECT_EQ(items[6].items[2].id, kCommandSelectLastHackAtStart);
    EXPECT_FALSE(items[6].items[2].checked);
    EXPECT_EQ(items[8].id, kCommandHide);

    // The chosen entry is selected.
    ASSERT_NE(context_.hack, nullptr);
    EXPECT_EQ(context_.hack->GetHackName(), "MonsterPlusHard");
    // The saved number is the command less kCommandHackFirst.
    EXPECT_EQ(window->List().settings.lastHack, 5);
    EXPECT_EQ(window->List().selectionPending, 1);
}

TEST_F(HackWindowTest, HandsTheCooperativeItemsToTheHacks) {
    const VeyraHackWindow window(kOrdinaryDay);
    ASSERT_TRUE(context_.makeNetworkItem);
    const std::pair<hack::NetworkItem, const char*> expected[] = {{hack::NetworkItem::kSendPot, "送信の壺"},
                                                                  {hack::NetworkItem::kAttackPot, "攻撃の壺"},
                                                                  {hack::NetworkItem::kWeaponCarrier, "武器"},
                                                                  {hack::NetworkItem::kShieldCarrier, "盾"}};
    for (const auto& [which, name] : expected) {
        const std::unique_ptr<hack::OriginalItemBase> made = context_.makeNetworkItem(which);
        // The context hands out the base type, while Reset and GetName are reached through
        // items::OriginalItem.
        auto* item = dynamic_cast<items::OriginalItem*>(made.get());
        ASSERT_NE(item, nullptr);
        item->Reset(400);
        EXPECT_EQ(item->GetName(), name);
    }
}

TEST_F(HackWindowTest, CommandsSelectToggleTheOptionsAndReselect) {
    VeyraHackWindow window(kOrdinaryDay);
    menu::HackList& list = window.List();

    // Indexes run from 0 to kMaxHack - 1, so this command is one past the range.
    window.OnCommand(kCommandHackFirst + hack::kMaxHack);  // 36600: not a hack command
    EXPECT_EQ(context_.hack, nullptr);
    window.OnCommand(kCommandHackLast);  // the last entry is empty
    EXPECT_EQ(context_.hack, nullptr);
    window.OnCommand(kCommandHackFirst + 5);
    ASSERT_NE(context_.hack, nullptr);
    EXPECT_EQ(list.settings.lastHack, 5);

    // Co-op on: the hack is made again under the option; the new one asks its
    // question.
    system_->QueueMessageBoxAnswer(platform::ui::MessageBoxAnswer::kYes);
    window.OnCommand(kCommandOptionShareItem);
    EXPECT_TRUE(context_.OptionShareItem);
    ASSERT_EQ(system_->MessageBoxes().size(), 1u);
    EXPECT_EQ(system_->MessageBoxes()[0].caption, "MonsterPlusHard");
    ASSERT_NE(context_.hack, nullptr);
    EXPECT_EQ(context_.hack->menuIndex, 5);

    window.OnCommand(kCommandOptionShikibetsu);
    window.OnCommand(kCommandOptionRing);
    window.OnCommand(kCommandReloadItemConfig);
    window.OnCommand(kCommandReloadReplaceName);
    window.OnCommand(kCommandSelectLastHackAtStart);
    EXPECT_TRUE(context_.OptionShikibetsu);
    EXPECT_TRUE(context_.OptionRing);
    EXPECT_TRUE(context_.itemConfigReload);
    EXPECT_TRUE(context_.replaceNameReload);
    EXPECT_TRUE(list.settings.selectLastHack);

    // Co-op off with no hack current: nothing is made.
    context_.hack.reset();
    window.OnCommand(kCommandOptionShareItem);
    EXPECT_FALSE(context_.OptionShareItem);
    EXPECT_EQ(context_.hack, nullptr);

    // lastHack outlives the hack itself, so entry 5 can be made again after the reset. The box
    // count stays at 1 because co-op is off and the new hack asks nothing.
    window.OnCommand(kCommandReselectLastHack);
    ASSERT_NE(context_.hack, nullptr);
    EXPECT_EQ(context_.hack->menuIndex, 5);
    EXPECT_EQ(system_->MessageBoxes().size(), 1u);
}

TEST_F(HackWindowTest, TheStartUpReselectionShowsTheHackOnTheStrip) {
    VeyraHackWindow window(kOrdinaryDay);
    ASSERT_TRUE(window.Init());
    window.SetShown(true);
    // Written after Init, which loads these settings from the file, and before Update, which does
    // the start-up reselection.
    window.List().settings.selectLastHack = true;
    window.List().settings.lastHack = 5;
    window.List().settings.lastHackName = "MonsterPlusHard";
    window.Update(false);
    ASSERT_NE(context_.hack, nullptr);
    // rfind with position 0 can match only at the start, so this is a prefix test; what follows
    // the name is left open.
    EXPECT_EQ(window.GetDisplayText().rfind("VeyraHack MonsterPlusHard ", 0), 0u);
    EXPECT_TRUE(HeadlessOf(window).Frame().HasText(window.GetDisplayText()));
}

TEST_F(HackWindowTest, ASavedHackThatMovedIsToldAndForgotten) {
    VeyraHackWindow window(kAprilFirst);
    menu::HackList& list = window.List();
    // -1 stands for no saved hack. That, and an index that points at an opener, are refused
    // without a message.
    list.settings.lastHack = -1;
    EXPECT_FALSE(window.ReselectLastHack());
    list.settings.lastHack = 0;  // an opener
    list.settings.lastHackName = "Monster";
    EXPECT_FALSE(window.ReselectLastHack());
    EXPECT_TRUE(system_->MessageBoxes().empty());

    // A saved index is good only if the entry there still has the saved name. Here the two
    // disagree, so the user is told and lastHack goes back to -1, which sends the next attempt
    // down the silent path above.
    list.settings.lastHack = 103;
    list.settings.lastHackName = "ItemPlus";
    EXPECT_FALSE(window.ReselectLastHack());
    ASSERT_EQ(system_->MessageBoxes().size(), 1u);
    EXPECT_EQ(system_->MessageBoxes()[0].text,
              "前回プレイしていたHackを選択できません。\nHackのバージョンが変わった等の原因が考えられます。");
    EXPECT_EQ(system_->MessageBoxes()[0].caption, "VeyraHack");
    EXPECT_EQ(list.settings.lastHack, -1);
    EXPECT_EQ(context_.hack, nullptr);
}

TEST_F(HackWindowTest, TheSelectionKeysRoundTripThroughTheSettingsFile) {
    {
        // The inner scope ends this window's life, so that its settings are in the file before
        // IniValue reads them and the second window loads them.
        VeyraHackWindow window(kOrdinaryDay);
        ASSERT_TRUE(window.Init());
        EXPECT_EQ(window.List().settings.lastHack, -1);
        window.OnCommand(kCommandHackFirst + 5);
        window.OnCommand(kCommandSelectLastHackAtStart);
    }
    EXPECT_EQ(IniValue("VeyraHack", "LastHack"), "5");
    EXPECT_EQ(IniValue("VeyraHack", "LastHackName"), "MonsterPlusHard");
    EXPECT_EQ(IniValue("VeyraHack", "SelectLastHack"), "1");

    VeyraHackWindow window(kOrdinaryDay);
    ASSERT_TRUE(window.Init());
    EXPECT_EQ(window.List().settings.lastHack, 5);
    EXPECT_EQ(window.List().settings.lastHackName, "MonsterPlusHard");
    EXPECT_TRUE(window.List().settings.selectLastHack);
    EXPECT_TRUE(window.ReselectLastHack());
}

TEST_F(HackWindowTest, ABrokenSettingsFileRefusesTheWindowAndIsKept) {
    const std::string broken = "[VeyraHack]\nLastHack=1\nLastHack=2\n";
    WriteIni(broken);
    {
        VeyraHackWindow window(kOrdinaryDay);
        EXPECT_FALSE(window.Init());
        ASSERT_FALSE(system_->MessageBoxes().empty());
        EXPECT_EQ(system_->MessageBoxes()[0].text, settings::kSettingsBrokenMessage);
    }
    // Checked after the window is destroyed, because a window saves its settings on the way out;
    // one whose Init was refused must leave the file as it was.
    EXPECT_EQ(RawIni(), broken);
}

}  // namespace
