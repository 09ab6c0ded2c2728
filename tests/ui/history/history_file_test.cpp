/*
 * Checks the text report of a recorded run and how that text reaches the disk. The fixture fills
 * the manager's floor records by hand instead of recording a game, so HistoryFileText can be
 * compared with golden files or searched for titles and rows. WriteHistoryFileInto only takes the
 * report and leaves the disk work for after the release, so Released() has to run before a test
 * looks for files or message boxes. The UI system, the game snapshot and the hack context are
 * global state that the fixture's constructor sets.
 */
#include "ui/history/history_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "game/attach/after_release.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/time_format.h"
#include "game/data/higi.h"
#include "game/records/ereki_box.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "platform/headless/headless_window_system.h"
#include "support/attached_game.h"
#include "support/temp_dir.h"
#include "ui/history/history_manager.h"
#include "ui/ui_system.h"

using namespace ui;

namespace {

// With both technique options at 2, a run in this dungeon lists the technique parts and one in
// kOtherDungeon does not; at 1, kOtherDungeon lists them.
constexpr std::uint8_t kTechniqueDungeon = 12;
constexpr std::uint8_t kOtherDungeon = 10;
constexpr std::uint16_t kLongNamedKind = 100;
// 32 bytes: longer than a list column.
constexpr char kLongName[] = "とても長い名前の特製アイテムです";

class TechniqueDungeonHack : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t dungeonType) const override { return dungeonType == kTechniqueDungeon; }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(VEYRA_TESTS_DIR) / "ui" / "history" / "data" / name;
}

// Byte for byte, telling the first line that differs.
void ExpectSameBytes(const std::string& got, const std::string& want) {
    if (got == want) return;
    // getline drops the \n but keeps a \r, so a line that ends in \r\n on one side and in \n on
    // the other is reported here with its number.
    std::istringstream a(got), b(want);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) break;
        if (x != y || moreA != moreB) {
            ADD_FAILURE() << "line " << line << "\n got: " << x << "\nwant: " << y;
            return;
        }
    }
    // Reached only when all lines are equal, which leaves a \n at the very end that one text has
    // and the other lacks.
    ADD_FAILURE() << "the texts differ (line ends)";
}

HistoryItem Item(std::uint16_t kind, std::uint32_t value = 0, std::uint8_t flags = 0) {
    HistoryItem item;
    item.kind = kind;
    item.value = value;
    item.flags = flags;
    return item;
}
// Takes a copy, so a fresh Item() can be passed straight in. In an inventory list the marked items
// stand directly behind their pot.
HistoryItem InPot(HistoryItem item) {
    item.inPot = true;
    return item;
}
HistoryMonster Monster(std::uint16_t id, std::uint8_t state = 0) { return HistoryMonster{id, state}; }

// Starts from the flags the record already has, so repeated calls add techniques instead of
// replacing them.
void Hold(HistoryFloorRecord& record, std::uint16_t technique) {
    game::HigiFlags flags = record.higiFlags;
    game::ChangeHigiFlag(flags, technique, game::HigiFlagOp::kSet);
    record.higiFlags = flags;
}

class HistoryFile : public sim::AttachedGameTest {
protected:
    HistoryFile() {
        ui::SetUiSystem(system_);
        manager_.title = "VeyraHistory 1.5.56";
        manager_.runDungeonType = kTechniqueDungeon;
        manager_.hackText = "Hack 1.00";
        manager_.options.ipmp = true;
        // A hack of this dungeon names one kind.
        game::TheGameSnapshot().dungeonType = kTechniqueDungeon;
        auto hack = std::make_unique<TechniqueDungeonHack>();
        hack->AddOriginalItem(std::make_unique<items::OriginalItem>(), kLongNamedKind, 1, 9999,
                              [](items::OriginalItem& item) { item.texts[items::TextId::kName] = kLongName; });
        hack::TheHackContext().hack = std::move(hack);
    }
    // The hack context outlives the fixture, so the hack is taken out here and does not reach the
    // next test.
    ~HistoryFile() override { hack::TheHackContext().hack = nullptr; }

    // Two floors with something in every section.
    void AddTwoFloors() {
        HistoryFloorRecord& first = manager_.floors.Emplace(1);
        first.totalTurns = 1;
        // Play time counts 1/60 seconds: 754 / 60 gives 12 whole seconds, printed as 00:00:12. The
        // second floor's 223410 gives 3723 seconds, 01:02:03.
        first.playTime = 754;
        first.runRandom = 4660;
        first.hero = {.hp = 15, .maxHp = 15, .strength = 8, .maxStrength = 8, .fullness = 100, .maxFullness = 100,
                      .level = 1, .gitan = 120, .experience = 7};
        Hold(first, 256);
        Hold(first, 257);

        HistoryItem weapon = Item(1, 3);
        // The 0 leaves a gap between two set seals, so the report has to deal with an empty slot
        // before the last one.
        weapon.seals = {5, 12, 0, 7};
        first.equipment[0] = weapon;
        // The value is the 32-bit pattern of -1. Slot 2 is never filled and keeps kind 0, an empty
        // slot between two used ones.
        first.equipment[1] = Item(50, 0xFFFFFFFF, 0x04);
        first.equipment[3] = Item(600, 0, 0x40);

        HistoryItem pot = Item(390, 2);
        // The extra of a pot is its whole capacity: 2 free places plus the two InPot items that
        // follow it in the inventory.
        pot.extra = 4;
        HistoryItem box = Item(414);
        box.extra = game::ErekiExperienceOfLevel(2);
        box.seals = {1, 2};
        HistoryItem firstLevelBox = Item(415);
        // One point short of level 2, so this box is still on the first level while the one before
        // it has just reached the second.
        firstLevelBox.extra = game::ErekiExperienceOfLevel(2) - 1;
        first.inventory = {pot, InPot(Item(160)), InPot(Item(161, 0, 0x04)), box, firstLevelBox, Item(1)};
        // The flags 0, 0x04 and 0x40 each occur once among the first three. The kind with the long
        // name is not the last entry, so what follows an overlong name is covered as well.
        first.initialItems = {Item(160), Item(161, 0, 0x04), Item(162, 0, 0x40), Item(566, 500), Item(kLongNamedKind),
                              Item(170)};
        first.appearedItems = {Item(639), Item(160)};
        first.shopItems = {Item(200)};
        first.initialMonsters = {Monster(166), Monster(171, 0x02), Monster(400)};
        first.initialTraps = {5, 6, 45};
        first.appearedTraps = {6};
        first.floorMap[0] = {0x4003, 0x5005, 0x5C00, 0x6000, 0x512F, 0x4141, 0x5140, 0x4010, 0x0000, 0x5C0F};
        // The map is indexed by row, then column, so this cell lies at x 65, y 41, far from the
        // cells of row 0.
        first.floorMap[41][65] = 0x4000;

        HistoryFloorRecord& second = manager_.floors.Emplace(2);
        second.totalTurns = 95;
        second.playTime = 223410;
        second.killCount = 3;
        second.runRandom = 7;
        second.hero = {.hp = 30, .maxHp = 32, .strength = 7, .maxStrength = 8, .fullness = 85, .maxFullness = 100,
                       .level = 5, .gitan = 620, .experience = 160};
        Hold(second, 256);
        // Technique 256 is held on both floors, 257 only on the first and 300 only on this one, so
        // the list of first floors has a technique that must not be repeated and one that starts
        // late.
        Hold(second, 300);
        second.changedItems = {Item(163, 0, 0x40)};
        second.appearedMonsters = {Monster(166, 0x02)};
    }

    platform::headless::HeadlessWindowSystem system_;
    HistoryManager manager_;
};

TEST_F(HistoryFile, AlignedRunMatchesTheGoldenFile) {
    AddTwoFloors();
    ExpectSameBytes(HistoryFileText(manager_, HistoryWithItems::kYes), ReadFile(GoldenPath("two_floors_aligned.txt")));
}

TEST_F(HistoryFile, TabbedRunWithEveryRowMatchesTheGoldenFile) {
    AddTwoFloors();
    manager_.options.iptm = true;
    manager_.options.ipra = true;
    ExpectSameBytes(HistoryFileText(manager_, HistoryWithItems::kYes),
                    ReadFile(GoldenPath("two_floors_tabbed_all_rows.txt")));
}

TEST_F(HistoryFile, EveryWriteGoesIntoANewFileInTheHistoryFolder) {
    AddTwoFloors();
    // A fixed time makes the file names predictable. The expected stem goes through the same local
    // time formatting, so the test does not depend on the time zone.
    constexpr std::int64_t kTime = 1781524800;
    support::TempDir base("veyra_history_");
    // Three writes with one and the same time would collide on one name; the later ones have to
    // get the suffixes _2 and _3.
    for (int run = 0; run < 3; ++run) WriteHistoryFileInto(base.Path(), manager_, HistoryWithItems::kYes, kTime);
    // The report is taken now; the files are written after the release.
    EXPECT_FALSE(std::filesystem::exists(base.Path() / "VeyraHistory"));
    Released();

    const std::string stem = "history" + game::FormatLocalTime("%Y%m%d%H%M%S", kTime);
    const std::filesystem::path folder = base.Path() / "VeyraHistory";
    // Built only now, yet equal to what the writes took earlier, because manager_ has not changed
    // in between.
    const std::string text = HistoryFileText(manager_, HistoryWithItems::kYes);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
        EXPECT_EQ(ReadFile(entry.path()), text);
    }
    // Names are compared as a set since directory_iterator gives no particular order.
    EXPECT_EQ(names, (std::set<std::string>{stem + ".txt", stem + "_2.txt", stem + "_3.txt"}));
    EXPECT_TRUE(system_.MessageBoxes().empty());
}

TEST_F(HistoryFile, AFolderThatCannotBeWrittenGivesTheMessageAndNoFile) {
    AddTwoFloors();
    support::TempDir base("veyra_history_");
    // A file where the folder belongs.
    std::ofstream(base.Path() / "VeyraHistory") << "x";
    WriteHistoryFileInto(base.Path(), manager_, HistoryWithItems::kYes);
    Released();

    // Fatal, because the lines below index the first message box.
    ASSERT_EQ(system_.MessageBoxes().size(), 1u);
    EXPECT_EQ(system_.MessageBoxes()[0].text, "ファイルが作成できませんでした");
    EXPECT_EQ(system_.MessageBoxes()[0].caption, "VeyraHistory");
    // One entry means that only the blocking file is there; its content "x", checked next, shows
    // that it was not overwritten either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base.Path()), {}), 1);
    EXPECT_EQ(ReadFile(base.Path() / "VeyraHistory"), "x");
}

TEST_F(HistoryFile, NothingIsWrittenWithoutRecordsOrOutsideADungeon) {
    support::TempDir base("veyra_history_");
    // Has to come before AddTwoFloors: here the dungeon is valid and only the records are lacking,
    // while the second call has records but a dungeon type without floors.
    WriteHistoryFileInto(base.Path(), manager_, HistoryWithItems::kYes);
    AddTwoFloors();
    manager_.runDungeonType = 1;  // no floors
    WriteHistoryFileInto(base.Path(), manager_, HistoryWithItems::kYes);
    // The empty queue shows that both calls gave up before leaving any work, so there is no need
    // for Released() here.
    EXPECT_TRUE(game::TheAfterRelease().Empty());
    EXPECT_FALSE(std::filesystem::exists(base.Path() / "VeyraHistory"));
    EXPECT_TRUE(system_.MessageBoxes().empty());
}

TEST_F(HistoryFile, ARunOnOneFloorHasTablesWithoutDurations) {
    AddTwoFloors();
    manager_.floors.Clear();
    HistoryFloorRecord& only = manager_.floors.Emplace(3);
    // 216000 is one hour in 1/60 seconds, 3600 * 4 is four minutes and 60 * 5 is five seconds,
    // which prints as 01:04:05.
    only.playTime = 216000 + 3600 * 4 + 60 * 5;
    only.totalTurns = 1234;
    const std::string text = HistoryFileText(manager_, HistoryWithItems::kYes);
    // A duration is the difference to the next floor's record. With no next floor the row ends
    // after the time, and the separator follows at once.
    EXPECT_NE(text.find("■■■時間■■■\r\n  3F 01:04:05\r\n---"), std::string::npos);
    EXPECT_NE(text.find("■■■ターン■■■\r\n  3F    1234T\r\n---"), std::string::npos);
}

TEST_F(HistoryFile, AShorterTimeOnALaterFloorPrintsNegativeFields) {
    AddTwoFloors();
    // Floor 1 now lasts 754 - 223410 = -222656 ticks. Each field is cut toward zero and keeps the
    // sign: -1 hour leaves -6656, -1 minute leaves -3056, and that is -50 seconds. Subtracting the
    // printed times instead would give -51. The turns go the same way: 1 - 95 = -94.
    std::swap(manager_.floors.Find(1)->playTime, manager_.floors.Find(2)->playTime);
    std::swap(manager_.floors.Find(1)->totalTurns, manager_.floors.Find(2)->totalTurns);
    const std::string text = HistoryFileText(manager_, HistoryWithItems::kYes);
    EXPECT_NE(text.find("  1F 01:02:03 -1:-1:-50\r\n  2F 00:00:12\r\n"), std::string::npos);
    EXPECT_NE(text.find("  1F      95T     -94T\r\n  2F       1T\r\n"), std::string::npos);
}

TEST_F(HistoryFile, WithoutItemsTheItemPartsAreLeftOut) {
    AddTwoFloors();
    const std::string text = HistoryFileText(manager_, HistoryWithItems::kNo);
    for (const char* gone : {"Weapon:", "Shield:", "Ring2:", "★所持アイテム", "★初期アイテム", "★出現アイテム",
                             "★変化アイテム", "★店アイテム", "■■■アイテム■■■"}) {
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    }
    for (const char* kept : {"★秘技", "★初期モンスター", "★出現モンスター", "★初期罠", "★出現罠", "★地形",
                             "■■■時間■■■", "■■■ターン■■■", "■■■モンスター■■■", "■■■罠■■■", "■■■秘技習得階層■■■"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    }
    // The counters line of each floor stays whole.
    EXPECT_NE(text.find("倒したモンスター:0\r\n\r\n★秘技\r\n"), std::string::npos);
}

TEST_F(HistoryFile, TechniquePartsFollowTheirOptionAndTheDungeon) {
    AddTwoFloors();
    struct Case {
        std::uint8_t dungeon;
        int perFloor;
        int firstFloors;
        bool listed;
    };
    // The value 2 lists the techniques in dungeons 12, 22 and 33 but not in 10, the value 1 does
    // so in 10, and 0 and 3 list nothing. Both options get the same value in each row, so one
    // listed flag answers for both sections.
    const Case cases[] = {
        {kTechniqueDungeon, 2, 2, true}, {22, 2, 2, true},    {33, 2, 2, true},   {kOtherDungeon, 2, 2, false},
        {kOtherDungeon, 1, 1, true},     {kTechniqueDungeon, 0, 0, false}, {kTechniqueDungeon, 3, 3, false},
    };
    for (const Case& c : cases) {
        manager_.runDungeonType = c.dungeon;
        manager_.options.ipah = c.perFloor;
        manager_.options.iphc = c.firstFloors;
        const std::string text = HistoryFileText(manager_, HistoryWithItems::kYes);
        // Braces turn the std::uint8_t into an int, which the stream would otherwise print as a
        // character.
        EXPECT_EQ(text.find("★秘技") != std::string::npos, c.listed) << int{c.dungeon} << " " << c.perFloor;
        EXPECT_EQ(text.find("■■■秘技習得階層■■■") != std::string::npos, c.listed) << int{c.dungeon};
    }
}

TEST_F(HistoryFile, TechniqueNamesComeOnlyFromTheRunningGame) {
    AddTwoFloors();
    // The records still hold the technique flags; what is lost with the handle is the game memory
    // that the names are read from.
    CloseHandle();
    const std::string text = HistoryFileText(manager_, HistoryWithItems::kYes);
    // The sections stand, empty: the next title follows at once.
    EXPECT_NE(text.find("★秘技\r\n\r\n★所持アイテム"), std::string::npos);
    EXPECT_NE(text.find("■■■秘技習得階層■■■\r\n---"), std::string::npos);
    EXPECT_EQ(text.find("会心剣"), std::string::npos);
}

}  // namespace
