/*
 * Checks the text, size, menu and rebuild rules of the monster window against a small table of
 * dungeon rows. The name file is written before the window is initialised; a test then enters a
 * dungeon, moves between floors and reads the text back. The names are numbered by entry and end
 * in a comma, so the text itself tells which entries were listed. The built text is kept, so a
 * changed option shows only after a forced rebuild, a menu command and tick, or a change of floor.
 */
#include "ui/monster/veyra_monster_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/window_sections.h"
#include "game/util/brace_format.h"
#include "ui/monster/monster_window_fixture.h"
#include "ui/monster/monster_name_file.h"
#include "ui/window_manager.h"
#include "ui/ui_fixture.h"

namespace {

using platform::ui::MenuItem;

// Entry i is named "e<i>,".
std::string NumberedNameFile() {
    std::string bytes = "[MonsterName]\n";
    for (std::uint32_t i = 0; i < ui::kMonsterEntryCount; ++i) {
        // Keys count from 1 with three digits while entries count from 0, so entry 131 is stored
        // as "name132=e131,".
        bytes += game::BraceFormat("name{:03d}=e{:d},\n", {i + 1, i});
    }
    return bytes;
}

// Floor 1: ids 171, 311 and 308 (entries 0, none, 131); floor 2: 171 and 320
// (0, 137); floor 3: 311 only; floor 4: 326 (140).
const std::vector<PopRow> kRows = {
    {171, 1, 2, 5}, {311, 1, 1, 5}, {308, 1, 1, 5}, {320, 2, 2, 5}, {311, 3, 3, 5}, {326, 4, 4, 5},
};

class MonsterList : public MonsterWindowTest {
protected:
    MonsterList() {
        WriteFile(ui::kMonsterNameFileName, NumberedNameFile());
        EXPECT_TRUE(window.Init());
    }

    // Builds directly instead of through Update, so it also works while the window is hidden.
    std::string TextAt(std::uint16_t floor) {
        GoToFloor(floor);
        window.BuildText();
        return window.Text();
    }

    ui::VeyraMonsterWindow window;
};

TEST_F(MonsterList, ListsTheTickedEntriesOfTheFloorByPrintLineMode) {
    struct Case {
        const char* what;
        int printLine;
        std::uint16_t floor;
        int hiddenEntry;  // -1: every entry shown
        std::string text;
    };
    const Case cases[] = {
        {"this floor; unlisted ids add nothing", 1, 1, -1, "e0,e131,"},
        {"the next floor on a second line", 2, 1, -1, "e0,e131,\ne0,e137,\n"},
        {"the next floor after a blank line", 3, 1, -1, "e0,e131,\n\ne0,e137,\n\n"},
        {"nothing listed on this floor", 2, 3, -1, "VeyraMonster\ne140,\n"},
        {"nothing listed, one line", 1, 3, -1, "VeyraMonster"},
        {"an entry not ticked", 1, 1, 131, "e0,"},
        {"the ids that share entries", 1, 4, -1, "e140,"},
    };
    EnterDungeon(kRows, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.Option().printLine = c.printLine;
        // Ticks every entry again, or the entry hidden by an earlier case would stay hidden.
        window.Option().shown.fill(true);
        if (c.hiddenEntry >= 0) window.Option().shown[static_cast<std::size_t>(c.hiddenEntry)] = false;
        // Needed because cases on the same floor differ only in options, and an option alone does
        // not cause a rebuild.
        window.ForceRebuild();
        EXPECT_EQ(TextAt(c.floor), c.text);
    }
}

TEST_F(MonsterList, RebuildsOnlyWhenTheDungeonOrTheFloorChanges) {
    EnterDungeon(kRows, 1);
    EXPECT_EQ(TextAt(1), "e0,e131,");
    EXPECT_TRUE(window.RepaintPending());
    // Has no effect on floor 1, whose text is already built. Moving to floor 2 rebuilds, and only
    // then is entry 0 missing.
    window.Option().shown[0] = false;
    EXPECT_EQ(TextAt(1), "e0,e131,");
    EXPECT_EQ(TextAt(2), "e137,");

    game::TheGameSnapshot().dungeonType = 0;  // left the dungeon
    window.BuildText();
    EXPECT_EQ(window.Text(), "VeyraMonster");
}

TEST_F(MonsterList, SizeFollowsTheLongestLineAndTheLineMode) {
    EnterDungeon(kRows, 1);
    window.Option().printLine = 2;
    TextAt(1);  // "e0,e131,\ne0,e137,\n": 8 bytes at most
    const int cell = window.LineHeight();
    // The 8 bytes take 5 cells of width and the two lines take 2 cells of height. With autoResize
    // off the width no longer depends on the text.
    EXPECT_EQ(window.FittingSize().width, 5 * cell + 10);
    EXPECT_EQ(window.FittingSize().height, 2 * cell + 6);
    window.Option().autoResize = false;
    EXPECT_EQ(window.FittingSize().width, 150 * cell + 6);
}

TEST_F(MonsterList, MenuCommandsChangeTheSettingsAndRebuild) {
    EnterDungeon(kRows, 1);
    TextAt(1);
    // Held in a vector of its own, so the reference taken to the submenu below stays valid.
    const std::vector<MenuItem> items = window.BuildMenu().items;
    ASSERT_EQ(MenuTexts(items), (std::vector<std::string>{"前面表示", "透過", "-", "表示", "モンスター",
                                                          "サイズを自動調整", "-", "閉じる"}));
    EXPECT_EQ(MenuTexts(items[3].items),
              (std::vector<std::string>{"現在のフロアのみ表示", "次のフロアも表示", "1行あけて表示"}));
    EXPECT_TRUE(items[3].items[0].checked);
    const std::vector<MenuItem>& monsters = items[4].items;
    ASSERT_EQ(monsters.size(), 146u);
    EXPECT_EQ(monsters[145].text, "サンダーランス");
    // Entry i has command id 1054 + i, so the last one, 145, has 1199.
    EXPECT_EQ(monsters[145].id, 1199u);

    window.SetShown(true);
    window.OnCommand(1051);
    EXPECT_EQ(window.Option().printLine, 2);
    EXPECT_EQ(window.Text(), "");  // rebuilt on the next tick
    window.Update(false);
    EXPECT_EQ(window.Text(), "e0,e131,\ne0,e137,\n");
    window.OnCommand(1054 + 131);
    EXPECT_FALSE(window.Option().shown[131]);
    window.Update(false);
    // Entry 131 is listed on floor 1 only, so the line for floor 2 is unchanged.
    EXPECT_EQ(window.Text(), "e0,\ne0,e137,\n");
    window.OnCommand(1053);
    EXPECT_FALSE(window.Option().autoResize);
}

// Each early tick leaves one condition unmet: hidden, then state 4, then the closing argument. The
// last tick meets them together and builds.
TEST_F(MonsterList, TicksBuildOnlyWhileShownAndAttached) {
    EnterDungeon(kRows, 1);
    window.Update(false);
    EXPECT_EQ(window.Text(), "");  // hidden
    window.SetShown(true);
    game::TheGameProcessState().state = 4;
    window.Update(false);
    EXPECT_EQ(window.Text(), "");
    game::TheGameProcessState().state = 5;
    window.Update(true);
    EXPECT_EQ(window.Text(), "");  // closing
    window.Update(false);
    EXPECT_EQ(window.Text(), "e0,e131,");
}

}  // namespace
