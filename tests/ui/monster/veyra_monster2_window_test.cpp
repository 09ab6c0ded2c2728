/*
 * Checks the text columns, size, painting and menu of the window that lists the monsters of a
 * floor. A test enters a dungeon with chosen appearance rows, may install a hack whose switches
 * decide where the values come from, and calls Build(). The window keeps its last table until ten
 * floor turns have passed, a floor setting differs or a command forces a rebuild, so a test that
 * alters options or game memory directly must call PassTurns() or change a setting before building
 * again.
 */
#include "ui/monster/veyra_monster2_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/util/brace_format.h"
#include "game/util/text.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "ui/monster/monster_window_fixture.h"
#include "platform/headless/headless_canvas.h"
#include "support/synthetic_chrdata.h"
#include "ui/ui_fixture.h"

namespace {

using game::MonsterStatusRecord;
using platform::ui::MenuItem;

// A hack that runs in the test dungeon with the given switches.
class SwitchHack : public hack::VeyraHack {
public:
    // The switch set is fixed at construction; a test that needs other switches installs a new
    // hack.
    explicit SwitchHack(std::set<hack::HackSwitch> on) : on_(std::move(on)) {}
    bool CanPlayDungeon(std::uint8_t type) const override { return type == MonsterWindowTest::kDungeonType; }
    bool UseSwitch(hack::HackSwitch n) const override { return on_.count(n) != 0; }

private:
    std::set<hack::HackSwitch> on_;
};

constexpr std::uint32_t kIdA = 171;  // family 76 level 1, entry 0
constexpr std::uint32_t kIdB = 174;  // family 77, entry 3
constexpr std::uint32_t kIdC = 175;  // entry 4

const char kHeader0[] = "VeyraMonster2\n\n出現 名称\n";
const char kHeader1[] = "\n\n  HP 攻撃 投擲 防御 速度  経験\n";
const char kHeader2[] = "\n\n属性                                     水がめ\n";
const char kHeader3[] = "\n\n出現階層\n";
// The trailing space belongs to the row even when no water jar text follows it.
const char kNoMarks[] = "―――――― ――― ―――――――――― ";

std::string NameOf(std::uint32_t id) { return game::MonsterNameOf(game::Monster(static_cast<int>(id))); }

class MonsterTable : public MonsterWindowTest {
protected:
    MonsterTable() {
        EXPECT_TRUE(window.Init());
        // The floor column is turned on here so that all four columns have content to compare.
        window.Option().printFloor = true;
        game::TheGameSnapshot().floorTurns = 1;
    }
    // The hack context is global, so the hack is removed here lest the next test run with its
    // switches.
    ~MonsterTable() override { hack::TheHackContext().hack.reset(); }

    SwitchHack& RunHack(std::set<hack::HackSwitch> on) {
        auto made = std::make_unique<SwitchHack>(std::move(on));
        SwitchHack& hack = *made;
        hack::TheHackContext().hack = std::move(made);
        // The reference stays good after the move: only the ownership passes to the context, the
        // object itself does not move.
        return hack;
    }

    // The status record of a monster in the game's master block.
    struct GameStatus {
        std::uint16_t maxHp, attack, attack2, defence, speedClass, exp;
        std::uint8_t attributesA, attributesB, waterJar;
    };
    void PutGameStatus(std::uint32_t id, const GameStatus& s) {
        // The pristine table serves only to find where the monster's level record lies; the values
        // are then written at that offset in the game's own copy. An offset of 0 means no record
        // was found, and writing there would hit the start of the table.
        const game::MonsterStatusAll pristine(game::Monster(static_cast<int>(id)), game::DataSource::kPristine);
        ASSERT_NE(pristine.levelRecordOffset, 0);
        const game::GameAddress record =
            Block() + (game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(pristine.levelRecordOffset));
        Mem().SetU16(record + MonsterStatusRecord::kMaxHp.Offset(), s.maxHp);
        Mem().SetU16(record + MonsterStatusRecord::kAttack.Offset(), s.attack);
        Mem().SetU16(record + MonsterStatusRecord::kAttack2.Offset(), s.attack2);
        Mem().SetU16(record + MonsterStatusRecord::kDefence.Offset(), s.defence);
        Mem().SetU16(record + MonsterStatusRecord::kSpeedClass.Offset(), s.speedClass);
        Mem().SetU16(record + MonsterStatusRecord::kExp.Offset(), s.exp);
        Mem().SetU8(record + MonsterStatusRecord::kByte28.Offset(), s.attributesA);
        Mem().SetU8(record + MonsterStatusRecord::kByte29.Offset(), s.attributesB);
        Mem().SetU8(record + MonsterStatusRecord::kRoutine6.Offset(), s.waterJar);
    }
    void SetFloorSettings(std::uint16_t at446, std::uint16_t at448, std::uint16_t at450) {
        auto& bytes = game::TheGameSnapshot().floorSettings;
        const std::array<std::uint16_t, 3> words{at446, at448, at450};
        for (std::size_t k = 0; k < words.size(); ++k) {
            // Each word is stored low byte first: 256 becomes the bytes 0 and 1.
            bytes[2 * k] = static_cast<std::uint8_t>(words[k]);
            bytes[2 * k + 1] = static_cast<std::uint8_t>(words[k] >> 8);
        }
    }
    ui::MonsterTableColumns Build() {
        window.BuildTable();
        return window.Columns();
    }
    // Enough floor turns for the next build to read the floor again.
    void PassTurns() { game::TheGameSnapshot().floorTurns += 10; }

    ui::VeyraMonster2Window window;
};

// Two monsters are built twice, first without a hack and then with the switch that reads from game
// memory. The stored speed class shows doubled (2 as 4, 1 as 2), and the experience is read as
// signed, so 0xFFFD prints as -3.
TEST_F(MonsterTable, GoldenColumnsOfAFloorReadFromTheGameForAHackThatAsksSo) {
    EnterDungeon({{kIdA, 7, 7, 5}, {kIdB, 3, 9, 12}}, 7);
    PutGameStatus(kIdA, {120, 15, 7, 9, 2, 0xFFFD, 0x81, 0x12, 4});
    PutGameStatus(kIdB, {30, 40, 50, 60, 1, 70, 0, 0, 9});
    const std::string rowB1 = "  30   40   50   60    2    70\n";

    const ui::MonsterTableColumns pristine = Build();
    EXPECT_EQ(pristine[0], kHeader0 + game::BraceFormat("   5 {:s}\n  12 {:s}\n", {NameOf(kIdA), NameOf(kIdB)}));
    EXPECT_EQ(pristine[1].find(rowB1), std::string::npos);  // no hack: the pristine table's values

    RunHack({hack::HackSwitch::kMonsterListFromGame});
    // Installing a hack does not renew the table by itself; without these turns the pristine
    // columns would come back.
    PassTurns();
    const ui::MonsterTableColumns columns = Build();
    EXPECT_EQ(columns[0], pristine[0]);
    EXPECT_EQ(columns[1], kHeader1 + std::string(" 120   15    7    9    4    -3\n") + rowB1);
    EXPECT_EQ(columns[2], kHeader2 + std::string("仏――――― 浮―― 魔反――――――1DAM 力100+HP回復\n") + kNoMarks + "\n");
    EXPECT_EQ(columns[3], kHeader3 + std::string("7 \n3-9 \n"));
    // The heading takes three lines, the title, a blank and the column names, and the two monsters
    // make it five.
    EXPECT_EQ(window.LineCount(), 5);
    EXPECT_TRUE(window.RepaintPending());
}

// Codes 2 to 6 have a text; 1 and 7 lie just outside and leave the place empty.
TEST_F(MonsterTable, WaterJarTexts) {
    const std::pair<std::uint8_t, const char*> cases[] = {
        {2, "封印"}, {3, "力1/2"}, {4, "力100+HP回復"}, {5, "消火(即死)"}, {6, "レベルアップ"}, {7, ""}, {1, ""},
    };
    EnterDungeon({{kIdA, 7, 7, 5}}, 7);
    RunHack({hack::HackSwitch::kMonsterListFromGame});
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(static_cast<int>(code));
        PutGameStatus(kIdA, {1, 1, 1, 1, 1, 1, 0, 0, code});
        // Only the game's memory changes between cases, which the window does not notice on its
        // own, so each case has to let turns pass.
        PassTurns();
        EXPECT_EQ(Build()[2], kHeader2 + std::string(kNoMarks) + text + "\n");
    }
}

TEST_F(MonsterTable, AlwaysMonstersFollowTheFloorWithTheFloorsWeight) {
    EnterDungeon({{kIdA, 7, 7, 5}, {kIdB, 3, 9, 12}}, 7);
    window.Option().printStatus = false;
    window.Option().printAttribute = false;
    window.Option().alwaysShown[3] = true;    // id 174, on the floor
    window.Option().alwaysShown[4] = true;    // id 175, not on it
    window.Option().alwaysShown[141] = true;  // no monster
    const ui::MonsterTableColumns columns = Build();
    // Monster B moves from the floor's list to the part below the blank line and keeps its weight
    // of 12; C is not on the floor and gets 0. Entry 141 has no monster and adds no row.
    EXPECT_EQ(columns[0], kHeader0 + game::BraceFormat("   5 {:s}\n\n  12 {:s}\n   0 {:s}\n",
                                                       {NameOf(kIdA), NameOf(kIdB), NameOf(kIdC)}));
    EXPECT_EQ(columns[1], kHeader1 + std::string("\n"));
    // Three heading lines, one floor row, the blank line and two always-shown rows.
    EXPECT_EQ(window.LineCount(), 7);

    window.Option().alwaysShown = {};
    // A set flag without a monster still opens the second part, so the blank line appears with
    // nothing below it.
    window.Option().alwaysShown[141] = true;  // only the blank line
    PassTurns();
    EXPECT_EQ(Build()[0], kHeader0 + game::BraceFormat("   5 {:s}\n  12 {:s}\n\n", {NameOf(kIdA), NameOf(kIdB)}));
    EXPECT_EQ(window.LineCount(), 6);
}

// Family 94 takes its level from the third floor setting, 7, not from the row's level 1, and
// ignores the status that the hack holds for it. Family 76 shows the hack's name and hit points,
// so the difference lies in the kind of monster.
TEST_F(MonsterTable, LevelledKindsTakeTheFloorSettingAndNoHackStatus) {
    const std::uint32_t kaen = game::MonsterIdOfFamilyLevel(94, 1);
    EnterDungeon({{kaen, 7, 7, 4}, {kIdA, 7, 7, 5}}, 7);
    SetFloorSettings(3, 5, 7);
    SwitchHack& hack = RunHack({hack::HackSwitch::kMonsterListFromGame});
    hack.monsterStatus.GetOrCreate(game::Monster(94, 1)).name = "changed94";
    game::MonsterStatusAll& a = hack.monsterStatus.GetOrCreate(game::Monster(76, 1));
    a.name = "changed76";
    a.SetMaxHp(999, 999);

    const ui::MonsterTableColumns columns = Build();
    const std::string kaenName = game::MonsterNameOf(game::Monster(94, 7));
    // Makes sure the names can tell level 7 from level 5, the second setting; otherwise the next
    // check could pass with the wrong word.
    EXPECT_NE(kaenName, game::MonsterNameOf(game::Monster(94, 5)));
    EXPECT_EQ(columns[0], kHeader0 + game::BraceFormat("   4 {:s}\n   5 changed76\n", {kaenName}));
    const std::uint16_t kaenHp = sim::SyntheticLevelRow(94, 7)[1];
    EXPECT_EQ(columns[1].substr(std::string(kHeader1).size(), 5), game::BraceFormat("{:4d} ", {kaenHp}));
    EXPECT_NE(columns[1].find("\n 999 "), std::string::npos);
    EXPECT_EQ(columns[3], kHeader3 + std::string("7 \n7 \n"));  // the floors of the rows' own keys
}

// With this switch the rows remain but their contents are blanked, so there is still one line for
// each monster in each column.
TEST_F(MonsterTable, AHackThatHidesTheValuesShowsZerosAndDashes) {
    EnterDungeon({{kIdA, 7, 7, 5}, {kIdB, 3, 9, 12}}, 7);
    RunHack({hack::HackSwitch::kMonsterListFromGameMarked});
    const ui::MonsterTableColumns columns = Build();
    const std::string zeros = "   0    0    0    0    0     0\n";
    EXPECT_EQ(columns[1], kHeader1 + zeros + zeros);
    EXPECT_EQ(columns[2], kHeader2 + std::string(kNoMarks) + "\n" + kNoMarks + "\n");
    EXPECT_EQ(columns[3], kHeader3 + std::string("-\n-\n"));
}

TEST_F(MonsterTable, RebuildsAfterTenTurnsOrAChangedFloorSetting) {
    EnterDungeon({{kIdA, 7, 7, 5}}, 7);
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    snapshot.floorTurns = 20;
    const std::string one = Build()[0];
    window.Option().alwaysShown[3] = true;  // a change that only a build shows
    // Nine turns after the build at 20 the old table is kept; at 30, ten turns after it, the flag
    // set above shows up.
    snapshot.floorTurns = 29;
    EXPECT_EQ(Build()[0], one);
    snapshot.floorTurns = 30;
    const std::string two = Build()[0];
    EXPECT_NE(two, one);

    window.Option().alwaysShown[3] = false;
    // The turn count stays at 30 from here on, so a differing floor setting is what triggers these
    // builds.
    SetFloorSettings(2, 0, 0);
    EXPECT_EQ(Build()[0], one);
    window.Option().alwaysShown[3] = true;
    SetFloorSettings(256, 0, 0);  // stored as its low byte: changed at every build
    EXPECT_EQ(Build()[0], two);
    window.Option().alwaysShown[3] = false;
    // The build before this stored 0 for the setting 256, so the comparison differs again and the
    // cleared flag shows without any turns or new setting.
    EXPECT_EQ(Build()[0], one);
}

TEST_F(MonsterTable, OutsideADungeonTheHeadersStayAndAnEmptyFloorShowsTheSectionName) {
    EnterDungeon({{kIdA, 7, 7, 5}}, 7);
    Build();
    EXPECT_EQ(window.LineCount(), 4);
    // Type 0 stands for being outside a dungeon: the rows vanish, yet the line count keeps the 4
    // of the last table.
    game::TheGameSnapshot().dungeonType = 0;
    EXPECT_EQ(Build(), (ui::MonsterTableColumns{kHeader0, kHeader1, kHeader2, kHeader3}));
    EXPECT_EQ(window.LineCount(), 4);

    // The only row covers floor 7, so this floor has no monsters; the column headings go as well
    // and one title line is left.
    GoToFloor(8);  // no row on floor 8
    EXPECT_EQ(Build(), (ui::MonsterTableColumns{"VeyraMonster2", "", "", ""}));
    EXPECT_EQ(window.LineCount(), 1);
}

TEST_F(MonsterTable, ColumnsArePaintedAtTheirCellsAndTheSizeFollowsTheOptions) {
    EnterDungeon({{kIdA, 7, 7, 5}, {kIdB, 3, 9, 12}}, 7);
    Build();
    const int cell = window.LineHeight();
    struct Case {
        bool status;
        bool attribute;
        std::vector<int> cells;  // where the columns start
        int widthCells;
    };
    const Case cases[] = {
        {true, true, {0, 13, 30, 57}, 79},
        {false, true, {0, 13, 40}, 63},
        {true, false, {0, 13, 57}, 53},
    };
    for (const Case& c : cases) {
        window.Option().printStatus = c.status;
        window.Option().printAttribute = c.attribute;
        platform::headless::HeadlessCanvas canvas({1, 1});
        // The table is not rebuilt between cases; painting reads the options itself and picks the
        // columns from them.
        window.OnPaint(canvas);
        std::vector<int> starts;
        for (const auto& run : canvas.Current().texts) {
            // The text itself, over its outline; its box starts one pixel in.
            if (run.color == window.Design().mainColor) starts.push_back(run.rect.left - 1);
        }
        std::vector<int> expected;
        for (int k : c.cells) expected.push_back(k * cell);
        EXPECT_EQ(starts, expected);
        EXPECT_EQ(window.FittingSize().width, c.widthCells * cell + 6);
        EXPECT_EQ(window.Width(), c.widthCells * cell + 6);
    }
    EXPECT_EQ(window.FittingSize().height, 5 * cell + 6);
    window.Option().autoResize = false;
    // Without automatic sizing the height no longer depends on the number of lines.
    EXPECT_EQ(window.FittingSize().height, 53 * cell);
}

TEST_F(MonsterTable, MenuAndCommands) {
    const std::vector<MenuItem> items = window.BuildMenu().items;
    ASSERT_EQ(MenuTexts(items),
              (std::vector<std::string>{"前面表示", "透過", "-", "ステータスを表示", "属性を表示", "出現階層を表示",
                                        "サイズを自動調整", "常に表示するモンスター", "-", "閉じる"}));
    EXPECT_TRUE(items[3].checked);
    EXPECT_TRUE(items[5].checked);
    // One entry for each monster slot, with ids running on from 1054, so entry k has id 1054 + k
    // and the last is 1199.
    ASSERT_EQ(items[7].items.size(), 146u);
    EXPECT_EQ(items[7].items[0].text, "ガマラ");
    EXPECT_EQ(items[7].items[0].id, 1054u);

    EnterDungeon({{kIdA, 7, 7, 5}}, 7);
    const std::string before = Build()[0];
    // 1054 + 4 is the always-shown entry of id 175, which is not on this floor, so a rebuilt table
    // must gain a row.
    window.OnCommand(1054 + 4);
    EXPECT_TRUE(window.Option().alwaysShown[4]);
    EXPECT_NE(Build()[0], before);  // rebuilt at once, within the same turn
    window.OnCommand(1050);
    EXPECT_FALSE(window.Option().printStatus);
    window.OnCommand(1052);
    EXPECT_FALSE(window.Option().printFloor);
}

}  // namespace
