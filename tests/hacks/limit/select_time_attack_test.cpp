// SelectTimeAttack: the nine item sets given at the adventure start, the
// information text, the "アイテム選択" menu and the set kept in the settings
// file.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "hacks/limit/select_time_attack.h"
#include "items/item_names.h"
#include "limit_fixture.h"

namespace sim {
namespace {

using Hack = hacks::VeyraHackSelectTimeAttack;

// Checks which items a chosen set gives, how the information text and the menu show it, and how it
// is stored. Play enters dungeon type 15 with the hack current and returns it, so a test can
// assign ItemSet directly; others choose by menu command or by the stored text. That text must be
// written before Play, which reads it.
class SelectTimeAttackTest : public LimitHackTest {
protected:
    Hack& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) { return PlayIn<Hack>(15, floor, turns); }
    hack::HackMenuCommand Execute(std::int32_t id) {
        return {hack::HackMenuStep::kExecute, hack::MenuHandle::kNone, id};
    }
    // Splits at each line feed. Empty lines inside the text are kept, and a final line feed adds
    // no empty entry, so the sizes the tests expect count the title and the item lines alone.
    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        std::string line;
        for (const char c : InfoWindowText()) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }
};

using Carried = LimitHackTest::Carried;
constexpr std::uint8_t kId = 0x01;
// Holds the bit of kId and adds 0x08, so a set's bracelets are expected with both.
constexpr std::uint8_t kBracelet = 0x09;

TEST_F(SelectTimeAttackTest, EachSetIsGivenWithItsFlagsAndNumbers) {
    // Nineteen equal entries, at positions 0 to 18; position 19 of set 7, asked for below, is thus
    // the first one past its end and gives 0.
    const std::vector<Carried> scrolls(19, Carried{215, kId, 0});
    const std::vector<std::vector<Carried>> sets = {
            {{608, kId, 0}, {12, kId, 0}, {30, kId, 0}, {10, kId, 0}, {392, kId, 10}, {397, kId, 10}},
            {{607, kId, 0}, {622, kId, 0}, {609, kId, 0}, {143, kId, 99}, {45, kId, 0}},
            {{614, kId, 0}, {620, kId, 0}, {619, kId, 0}, {624, kId, 0}, {623, kId, 0}, {613, kId, 0},
             {388, kId, 10}},
            {{616, kId, 0}, {617, kId, 0}, {611, kId, 0}, {610, kId, 0}, {21, kId, 0}},
            {{105, kBracelet, 0}, {50, kId, 0}, {83, kBracelet, 0}, {104, kBracelet, 0}, {622, kId, 0}},
            {{618, kId, 0}, {6, kId, 0}, {50, kId, 0}},
            {{89, kBracelet, 0}, {106, kBracelet, 0}, {93, kBracelet, 0}},
            scrolls,
            {{38, kId, 0}, {74, kId, 0}},
    };
    for (std::int32_t set = 0; set < 9; ++set) {
        SCOPED_TRACE(set);
        Play(1, 1).ItemSet = set;
        // Without this the items of the previous round would stand in the list compared below.
        EmptyInventory();
        EXPECT_EQ(RunAddHaveItem(), 1);
        EXPECT_EQ(CarriedItems(), sets[static_cast<std::size_t>(set)]);
    }
    EXPECT_EQ(Hack::ItemOfSet(9, 0), 0);
    EXPECT_EQ(Hack::ItemOfSet(-1, 0), 0);
    EXPECT_EQ(Hack::ItemOfSet(7, 19), 0);
}

TEST_F(SelectTimeAttackTest, AFullInventoryTakesNothingAndTheStartingItemsStillCount) {
    Play(1, 1).ItemSet = 5;
    EmptyInventory();
    // Fills each slot from both sides: the item's record names its slot, and the slot holds the
    // record's address. Set 5 would add three items, so an unchanged list shows that none found
    // room.
    for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
        game.Item(400 + static_cast<std::uint32_t>(slot)).Kind(1).InInventory(static_cast<std::uint32_t>(slot));
        Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[slot], game.Record(400 + slot).Value());
    }
    const std::vector<Carried> before = CarriedItems();
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_EQ(CarriedItems(), before);
}

TEST_F(SelectTimeAttackTest, TheTextListsTheSetWithTheCharmsOwnNamesAndTheBlankScrollOnce) {
    Hack& hack = Play();
    StartFloor(6);
    std::vector<std::string> lines = InfoLines();
    // The title and the six items of set 0, which is current because no choice was stored or made.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "SelectTimeAttack");
    EXPECT_EQ(lines[1], " 壁抜けのお守り");
    EXPECT_EQ(lines[2], " " + items::ItemNameWithCustomOf(12));

    hack.ItemSet = 7;
    StartFloor(7);
    lines = InfoLines();
    // The title and one line: the nineteen equal scrolls of set 7 are named once.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], " " + items::ItemNameWithCustomOf(215));
}

TEST_F(SelectTimeAttackTest, TheMenuOffersTheNineSetsByTheirFirstItem) {
    Hack& hack = Play();
    platform::ui::Menu menu;
    hack::HackMenuCommand insert{hack::HackMenuStep::kInsert, hack::HandleOfMenu(menu), 5};
    EXPECT_EQ(hack.SubWindowMenu(insert), 0);
    ASSERT_EQ(menu.items.size(), 1u);
    EXPECT_EQ(menu.items[0].text, "アイテム選択");
    const std::vector<std::uint16_t> firsts = {608, 607, 614, 616, 105, 618, 89, 215, 38};
    ASSERT_EQ(menu.items[0].items.size(), firsts.size());
    for (std::size_t n = 0; n < firsts.size(); ++n) {
        const platform::ui::MenuItem& item = menu.items[0].items[n];
        EXPECT_EQ(item.text, "セット" + std::to_string(n + 1) + ":" + items::ItemNameWithCustomOf(firsts[n]) + " など");
        // The ids run from 10000 to 10008, and the set is the id minus 10000.
        EXPECT_EQ(item.id, 10000 + n);
    }
    EXPECT_EQ(menu.items[0].items[0].text, "セット1:壁抜けのお守り など");
}

TEST_F(SelectTimeAttackTest, AChosenSetIsSavedAtOnceAndShown) {
    Hack& hack = Play();
    hack::HackMenuCommand command = Execute(10003);
    hack.SubWindowMenu(command);
    EXPECT_EQ(hack.ItemSet, 3);
    EXPECT_EQ(IniText(), "[VeyraHackSelectTimeAttack]\nItemSet=3\n");
    // No floor start lies between the command and this check, so the command itself must renew the
    // text.
    EXPECT_EQ(InfoLines().at(1), " " + items::ItemNameWithCustomOf(616));

    // One below the first id: neither the set nor the file changes.
    command = Execute(9999);
    hack.SubWindowMenu(command);
    EXPECT_EQ(hack.ItemSet, 3);
    EXPECT_EQ(IniText(), "[VeyraHackSelectTimeAttack]\nItemSet=3\n");

    // One past the last id, 10008: the choice falls back to set 0, and that is saved too.
    command = Execute(10009);
    hack.SubWindowMenu(command);
    EXPECT_EQ(hack.ItemSet, 0);
    EXPECT_EQ(IniText(), "[VeyraHackSelectTimeAttack]\nItemSet=0\n");
}

TEST_F(SelectTimeAttackTest, TheStoredSetIsReadBackAndAnUntrustedOneIsSet0) {
    const struct {
        std::string stored;
        // 8 is the last set. 9 and -1 lie just outside the range and x is no number, so these
        // three give 0.
        std::int32_t set;
    } cases[] = {{"5", 5}, {"8", 8}, {"9", 0}, {"-1", 0}, {"x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteIni("[VeyraHackSelectTimeAttack]\nItemSet=" + c.stored + "\n");
        EXPECT_EQ(Play().ItemSet, c.set);
    }
}

TEST_F(SelectTimeAttackTest, AFileThatCannotBeReadKeepsTheChoiceInMemoryOnly) {
    // The line without a key makes the file unreadable. The choice must still take effect, but the
    // text has to stay exactly as it was.
    const std::string broken = "[Main]\n=1\n";
    WriteIni(broken);
    Hack& hack = Play();
    EXPECT_EQ(hack.ItemSet, 0);
    hack::HackMenuCommand command = Execute(10004);
    hack.SubWindowMenu(command);
    EXPECT_EQ(hack.ItemSet, 4);
    EXPECT_EQ(IniText(), broken);
}

}  // namespace
}  // namespace sim
