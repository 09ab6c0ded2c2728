/*
 * Checks how the equipment window turns item records into text, and how it shows, copies and saves
 * the result. ReadEquipment takes item addresses from the snapshot and names from game memory,
 * passes each name through the optional replace file, and fills one text per slot; the display and
 * clipboard texts are then put together from those slots. The first fixture tests the option
 * object alone, with a temporary settings folder. The second adds a WindowManager for commands,
 * menu, size and placement. The settings folder and UI system are set globally, so the fixture
 * constructor must install them before windows or replace files are used.
 */
#include "ui/veyra_ws_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "settings/ini_file.h"
#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/text.h"
#include "game/data/higi.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "platform/headless/headless_window_system.h"
#include "support/attached_game.h"
#include "support/item_buffer.h"
#include "support/temp_dir.h"
#include "ui/ui_system.h"
#include "ui/window_manager.h"
#include "ui_fixture.h"

namespace {

using game::ItemRecord;
using platform::ui::MenuItem;
using Settings = settings::VeyraWSSettings;

// The equipment window's fixture: the simulated game open as inside a tick,
// an empty settings folder (where "VeyraWS.txt" is looked for) and a
// headless window system.
class EquipmentWindow : public sim::AttachedGameTest {
protected:
    // The body runs after the members are built, so the folder exists when its path is handed
    // over.
    explicit EquipmentWindow(sim::Start start = sim::Start::kGameOpen) : AttachedGameTest(start) {
        settings::IniFile::SetDirectoryForTesting(folder_.Path());
        ui::SetUiSystem(system_);
    }
    // Drops the override before folder_ is destroyed, as the destructor body runs ahead of the
    // members' destructors.
    ~EquipmentWindow() override { settings::IniFile::SetDirectoryForTesting({}); }

    std::filesystem::path ReplaceFile() const { return folder_.Path() / ui::kReplaceFileName; }
    void WriteReplaceFile(const std::string& bytes) const {
        // Binary mode keeps line ends exactly as given, which the tests with \r\n depend on. The
        // temporary stream closes at the end of the statement, so the file is complete on return.
        std::ofstream(ReplaceFile(), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string ReadReplaceFile() const {
        // Reads raw bytes, so line ends can be compared; a file that cannot be opened gives an
        // empty string.
        std::ifstream in(ReplaceFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        // Joins caption and text with a bar, the form in which the expected message constants are
        // written.
        for (const auto& box : system_.MessageBoxes()) texts.push_back(box.caption + "|" + box.text);
        return texts;
    }

    // An item record of the table with its name at +236.
    game::GameAddress PutItem(std::uint32_t index, std::uint16_t kind, std::int32_t number, const std::string& name) {
        const game::GameAddress item = game.Item(index).Kind(kind).Number(number).Address();
        std::vector<std::uint8_t> bytes(name.begin(), name.end());
        // The terminating zero marks the end of the name for the reader.
        bytes.push_back(0);
        Mem().SetBytes(item + 236, bytes);
        // The name is reached through a pointer in the record, here aimed at the bytes just stored
        // inside the same record. A test can set this pointer to 0 to get an item without a name.
        Mem().Set(item + ItemRecord::kNameTextAddress, item.Value() + 236);
        return item;
    }

    support::TempDir folder_{"veyra_ws_"};
    platform::headless::HeadlessWindowSystem system_;
    ui::VeyraWSOption option_;
};

const std::string kCreatedMessage = "VeyraWS|VeyraWS.txt を作成しました。\n置換するアイテム名を記述してください。";
const std::string kMalformedMessage = "VeyraWS|VeyraWS.txt が正しい書式ではありません。\n名称置換機能はOFFになります。";

// Builds a record from the listed slots. An id of 0 leaves its slot empty and is not counted, so
// {0, 3} puts seal 3 in the second slot with a count of 1. The capacity is independent of the
// number of slots given.
game::ObjRecordBuffer SealedItem(std::uint16_t kind, std::int32_t plus, std::uint8_t capacity,
                                 std::initializer_list<std::uint8_t> slots) {
    game::ObjRecordBuffer buffer = sim::ItemBuffer(kind, plus);
    // The view writes through to buffer, which is why returning buffer carries the changes.
    const game::ObjView item(buffer);
    item.Set(ItemRecord::kSealCapacity, capacity);
    int count = 0;
    std::size_t slot = 0;
    for (std::uint8_t id : slots) {
        item[ItemRecord::kSealIds][slot++] = id;
        if (id != 0) ++count;
    }
    item.Set(ItemRecord::kSealCount, count);
    return buffer;
}

TEST_F(EquipmentWindow, ItemTextsByKindPlusValueSealsAndBrackets) {
    // Bracket 0 means none, 1 one pair per seal, 2 one pair around the whole group. Blanks fill up
    // to the capacity: capacity 5 with two seals adds three circles.
    struct Case {
        const char* what;
        game::ObjRecordBuffer record;
        int bracket;
        bool blank;
        std::string name;
        std::string text;
    };
    // The expected text for a capacity byte of 200: the fill stops at 16 circles.
    std::string sixteenBlanks;
    for (int k = 0; k < 16; ++k) sixteenBlanks += "○";
    // Kinds 1 and 44 show a plus value unless it is 0, then a space that stays even when no seal
    // follows. Kind 450 shows seals without the plus value and labels id 3 differently. Kinds 96
    // and 130 give the bare name, whatever their number and seals hold. An empty name gives an
    // empty text, even with a plus value and a seal.
    const Case cases[] = {
        {"+3, two seals of five, each bracketed, blanks", SealedItem(1, 3, 5, {3, 2}), 1, true, "剣",
         "剣+3 [会][必][○][○][○]"},
        {"+3, the same around all, no blanks", SealedItem(1, 3, 5, {3, 2}), 2, false, "剣", "剣+3 [会必]"},
        {"+3, no brackets, blanks", SealedItem(1, 3, 5, {3, 2}), 0, true, "剣", "剣+3 会必○○○"},
        {"a seal in the second slot", SealedItem(1, 0, 3, {0, 3}), 1, false, "剣", "剣 [会]"},
        {"shield -1", SealedItem(44, -1, 3, {3}), 2, false, "盾", "盾-1 [会]"},
        {"no seal, blanks, each", SealedItem(1, 0, 2, {}), 1, true, "剣", "剣 [○][○]"},
        {"no seal, no blanks", SealedItem(44, 2, 4, {}), 2, false, "盾", "盾+2 "},
        {"Ereki box: its labels, no plus value", SealedItem(450, 5, 2, {3}), 2, false, "箱", "箱 [仏]"},
        {"slot byte past 16", SealedItem(1, 0, 200, {}), 2, true, "剣", "剣 [" + sixteenBlanks + "]"},
        {"bracelet", SealedItem(96, 2, 3, {3}), 2, true, "腕輪", "腕輪"},
        {"thrown item", SealedItem(130, 7, 0, {}), 2, true, "矢", "矢"},
        {"empty name", SealedItem(1, 3, 5, {3}), 2, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are assigned in each round, so no case depends on the one before it.
        option_.settings.printBracket = c.bracket;
        option_.settings.printBlank = c.blank;
        EXPECT_EQ(option_.MakeItemText(c.record, c.name), c.text);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EquipmentWindow, DisplayAndClipboardTexts) {
    struct Case {
        const char* what;
        // A plain function pointer, so the setters in the table must be lambdas without captures.
        void (*set)(ui::VeyraWSOption&);
        std::string display;
        std::string clipboard;
    };
    // Leaves printMode at its default, so the case that uses it also shows the default layout of
    // two lines.
    const auto everything = [](ui::VeyraWSOption& o) {
        o.weaponText = "W";
        o.shieldText = "S";
        o.ring1Text = "R1";
        o.ring2Text = "R2";
        o.throwText = "T[9]";
        o.higiText = "H";
        o.strength = 12;
        o.maxStrength = 15;
        for (bool Settings::*flag : {&Settings::printRing, &Settings::printThrow, &Settings::printHigi,
                                     &Settings::printPower}) {
            o.settings.*flag = true;
        }
    };
    // In the display text each printed part is followed by a wide space, even when the part is
    // empty, while the clipboard text skips empty parts. The title stands in only when the whole
    // text is empty: with empty weapon and shield texts the display still has one wide space, but
    // the clipboard falls back to the title. A line break before the second line appears only if
    // that line has content, so the defaults stay on one line.
    const Case cases[] = {
        {"nothing equipped, defaults", [](ui::VeyraWSOption&) {}, "なし　なし　", "なし\nなし\n"},
        {"empty defaults: the shield still adds its space",
         [](ui::VeyraWSOption& o) {
             o.weaponText.clear();
             o.shieldText.clear();
         },
         "　", "VeyraWS"},
        {"all options off",
         [](ui::VeyraWSOption& o) {
             o.settings.printWeapon = false;
             o.settings.printShield = false;
         },
         "VeyraWS", "VeyraWS"},
        {"two lines", everything, "W　S　H　\nR1　R2　T[9]　[12/15]", "W\nS\nH\nR1 R2\nT[9]\nちから[12/15]\n"},
        {"three lines",
         [](ui::VeyraWSOption& o) {
             o.settings.printMode = 3;
             o.weaponText = "W";
             o.settings.printRing = true;
         },
         "W　\nなし　\nなし　なし　", "W\nなし\nなし なし\n"},
        {"one line",
         [](ui::VeyraWSOption& o) {
             o.settings.printMode = 1;
             o.settings.printThrow = true;
         },
         "なし　なし　　", "なし\nなし\n"},
        {"the Ereki box in place of the weapon",
         [](ui::VeyraWSOption& o) {
             o.settings.printEreki = true;
             o.erekiText = "E";
         },
         "E　なし　", "E\nなし\n"},
        {"no Ereki box: the weapon", [](ui::VeyraWSOption& o) { o.settings.printEreki = true; }, "なし　なし　",
         "なし\nなし\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each case, because the setters change different fields and would
        // otherwise add up.
        ui::VeyraWSOption option;
        c.set(option);
        EXPECT_EQ(option.MakeDisplayText(), c.display);
        EXPECT_EQ(option.MakeClipboardText(), c.clipboard);
    }
}

TEST_F(EquipmentWindow, ReadsTheEquipmentFromTheGameWithoutWriting) {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Kind 1 with number 3 gives the "+3" in the expected text; one seal in a capacity of 3 gives
    // the single bracket.
    const game::GameAddress weapon = PutItem(300, 1, 3, "こんぼう");
    Mem().Set(weapon + ItemRecord::kSealCapacity, 3);
    Mem().SetU8(weapon.Value() + ItemRecord::kSealIds.Offset(), 3);
    Mem().Set(weapon + ItemRecord::kSealCount, 1);
    // 32 bytes without an end: the last character's lead byte is dropped.
    std::string longName;
    // Fifteen characters of two bytes, the A and a lone lead byte make 30 + 1 + 1 = 32 bytes,
    // which puts the cut in the middle of a character.
    for (int k = 0; k < 15; ++k) longName += "盾";
    longName += "A\x82";
    const game::GameAddress shield = PutItem(301, 44, -1, longName);
    const game::GameAddress ring = PutItem(302, 96, 0, "ちからの腕輪");
    const game::GameAddress ring2 = PutItem(303, 96, 0, "ちからの腕輪");
    const game::GameAddress arrows = PutItem(304, 130, 12, "木の矢");
    const game::GameAddress box = PutItem(305, 450, 4, "箱");
    // The position in this list decides the slot: weapon, shield, two rings, thrown item. The
    // Ereki box is not in it.
    snapshot.equippedItems = {weapon, shield, ring, ring2, arrows, game::GameAddress(0)};
    // The array starts at kind 81, so kind 96 has index 15.
    snapshot.braceletIdentification[96 - 81] = 0xFF;
    snapshot.hero.strength = 8;
    snapshot.hero.maxStrength = 10;
    snapshot.record2Word432 = 5;
    // The box is found in two steps: rootWord0C gives a work address, and the word at +0xF4 there
    // gives the item's address.
    const game::GameAddress work = game.Root() + 0x90000;
    game::TheGameProcessState().rootWord0C = work;
    Mem().SetU32(work.Value() + 0xF4, box.Value());
    // Emptied after the set-up, so the check at the end of the test covers both calls of
    // ReadEquipment.
    game.ClearWriteLog();

    option_.settings.printBracket = 1;
    option_.ReadEquipment();
    EXPECT_EQ(option_.weaponText, "こんぼう+3 [会]");
    std::string cut;
    for (int k = 0; k < 15; ++k) cut += "盾";
    EXPECT_EQ(option_.shieldText, cut + "A-1 ");
    EXPECT_EQ(option_.ring1Text, "ちからの腕輪");
    EXPECT_EQ(option_.throwText, "木の矢[12]");
    EXPECT_EQ(option_.erekiText, "箱 ");
    EXPECT_EQ(option_.higiText, game::HigiNameOf(5, game::DataSource::kGame));
    // Two strength bracelets, each adding the data block's byte (3).
    EXPECT_EQ(option_.strength, 14);
    EXPECT_EQ(option_.maxStrength, 16);

    // Addresses that are no records of the table, and a name pointer of 0:
    // the default texts stay; an item without a name has an empty text.
    Mem().Set(weapon + ItemRecord::kNameTextAddress, 0);
    // Inside the table but four bytes past the start of a record, so a range check alone would let
    // it through; the next address lies outside the table.
    snapshot.equippedItems[1] = shield + 4;
    snapshot.equippedItems[2] = game::GameAddress(0x1000);
    Mem().SetU32(work.Value() + 0xF4, box.Value() + 1);
    option_.ReadEquipment();
    EXPECT_EQ(option_.weaponText, "");
    // The first read had filled this text, so getting the default back shows that old texts do not
    // survive a new read.
    EXPECT_EQ(option_.shieldText, "なし");
    EXPECT_EQ(option_.ring1Text, "なし");
    // Unlike the weapon, shield and ring texts, this one is empty by default.
    EXPECT_EQ(option_.erekiText, "");
    // Only the second bracelet is still a valid record, so its 3 is added once: 8 + 3.
    EXPECT_EQ(option_.strength, 11);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(EquipmentWindow, AMissingReplaceFileIsCreatedOnceWithTheTemplate) {
    option_.settings.useReplace = true;
    const game::ObjRecordBuffer club = SealedItem(1, 0, 0, {});
    // The lookup that creates the file still returns the name unchanged; the template's entries
    // count from the next lookup.
    EXPECT_EQ(option_.MakeItemText(club, "こんぼう"), "こんぼう ");
    std::string expected(";記述したアイテム名を置換して表示します。\n;書式(元アイテム名=置換アイテム名)\n\n[Replace]\n"
                         "こんぼう=棍棒\n長巻=ながまき\n");
    // The template is written with the line ends of text mode, so the expected text is converted
    // before the raw bytes are compared.
    EXPECT_EQ(ReadReplaceFile(), game::WithTextModeLineEnds(expected));
    EXPECT_EQ(Messages(), std::vector<std::string>{kCreatedMessage});
    EXPECT_EQ(option_.MakeItemText(club, "こんぼう"), "棍棒 ");
    EXPECT_EQ(option_.MakeItemText(club, "長巻"), "ながまき ");
    // Still the one box from the creation: later lookups find the file and stay silent.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(EquipmentWindow, ReplaceFileWithWindowsLineEndsEditsAndNamesWithADot) {
    option_.settings.useReplace = true;
    // Kind 96 adds neither plus value nor seals, so the result is exactly the replaced name.
    const game::ObjRecordBuffer bracelet = sim::ItemBuffer(96);
    WriteReplaceFile("; c\r\n[Replace]\r\nちからの腕輪=力\r\na.b=x\r\n");
    EXPECT_EQ(option_.MakeItemText(bracelet, "ちからの腕輪"), "力");
    // The file has a line for this name, yet a name with a dot is returned as it is.
    EXPECT_EQ(option_.MakeItemText(bracelet, "a.b"), "a.b");
    EXPECT_EQ(option_.MakeItemText(bracelet, "他"), "他");

    // An edit of the same size counts from the next lookup.
    const auto written = std::filesystem::last_write_time(ReplaceFile());
    WriteReplaceFile("; c\r\n[Replace]\r\nちからの腕輪=腕\r\na.b=x\r\n");
    // Sets a later time by hand, since two quick writes may get the same time stamp and the size
    // does not change either.
    std::filesystem::last_write_time(ReplaceFile(), written + std::filesystem::file_time_type::duration(1000000000));
    EXPECT_EQ(option_.MakeItemText(bracelet, "ちからの腕輪"), "腕");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EquipmentWindow, AMalformedReplaceFileSwitchesReplacingOffWithOneMessage) {
    // The line below the section has no equals sign, which makes the file malformed.
    const std::string broken = "[Replace]\nこんぼう\n";
    WriteReplaceFile(broken);
    const game::GameAddress weapon = PutItem(300, 1, 0, "こんぼう");
    const game::GameAddress shield = PutItem(301, 44, 0, "こんぼう");
    // Two names are looked up in one read: the first reports the file and switches replacing off,
    // so the second must not show another box.
    game::TheGameSnapshot().equippedItems = {weapon, shield};
    option_.settings.useReplace = true;
    option_.ReadEquipment();
    EXPECT_FALSE(option_.settings.useReplace);
    EXPECT_EQ(Messages(), std::vector<std::string>{kMalformedMessage});
    EXPECT_EQ(option_.shieldText, "こんぼう ");
    EXPECT_EQ(ReadReplaceFile(), broken);
}

TEST_F(EquipmentWindow, AReplaceFileThatCannotBeOpenedIsLeftAsItIs) {
    // A link to nothing: opening it fails, and nothing is created through it.
    const std::filesystem::path target = folder_.Path() / "elsewhere.txt";
    // The link itself exists although its target does not, so this is a different case from a
    // missing file, which would be created.
    std::filesystem::create_symlink(target, ReplaceFile());
    option_.settings.useReplace = true;
    EXPECT_EQ(option_.MakeItemText(sim::ItemBuffer(96), "こんぼう"), "こんぼう");
    // is_symlink looks at the link itself, while exists below checks the target, which must not
    // have been made through it.
    EXPECT_TRUE(std::filesystem::is_symlink(ReplaceFile()));
    EXPECT_FALSE(std::filesystem::exists(target));
    // The option stays on and no box appears, unlike with a malformed file.
    EXPECT_TRUE(option_.settings.useReplace);
    EXPECT_TRUE(Messages().empty());
}

// Adds the window manager to the equipment fixture. As a member of the derived class, manager_ is
// built after the headless system and destroyed before it, so the windows never outlive the system
// they were created on.
class EquipmentWindowShown : public EquipmentWindow {
protected:
    EquipmentWindowShown() : EquipmentWindow(sim::Start::kGame) {}

    // Creates the windows through Init and returns the equipment window from the manager, which
    // owns the lookup by key. Each test calls it once, before using the window.
    ui::VeyraWSWindow& Open() {
        EXPECT_EQ(manager_.Init(), 0);
        auto* window = dynamic_cast<ui::VeyraWSWindow*>(manager_.Find(settings::kWindowKeyWs));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    platform::headless::HeadlessWindow& Headless(const ui::VeyraWSWindow& window) {
        // Goes by handle, since the headless system keeps its own object for each window.
        return *system_.FindWindow(window.GetWindow()->Handle());
    }

    ui::WindowManager manager_{system_};
};

TEST_F(EquipmentWindowShown, JoinsTheWindowsWithItsTimerAndCommands) {
    ui::VeyraWSWindow& window = Open();
    auto& headless = Headless(window);
    EXPECT_EQ(headless.ClassName(), "VeyraWS");
    EXPECT_EQ(window.Title(), "VeyraWS 1.8.47");
    EXPECT_TRUE(headless.Spec().toolWindow);
    EXPECT_EQ(headless.Timers(), (std::map<std::uint32_t, std::uint32_t>{{1, 1000}}));
    EXPECT_FALSE(headless.IsVisible());
    Settings& o = window.Option().settings;

    // The order of this list is the order of the command ids: entry 0 answers to 1054 and entry 9,
    // autoResize, to 1063.
    const std::vector<bool Settings::*> switches{
        &Settings::printWeapon, &Settings::printShield, &Settings::printRing,  &Settings::printThrow,
        &Settings::printEreki,  &Settings::printHigi,   &Settings::printPower, &Settings::printBlank,
        &Settings::useReplace,  &Settings::autoResize};
    for (std::uint32_t k = 0; k < switches.size(); ++k) {
        SCOPED_TRACE(1054 + k);
        const bool before = o.*switches[k];
        const int paints = headless.PaintCount();
        window.OnCommand(1054 + k);
        EXPECT_EQ(o.*switches[k], !before);
        // The command repaints before it returns; no messages are dispatched in between.
        EXPECT_EQ(headless.PaintCount(), paints + 1);
        // Switches the setting back, so the defaults are in place again for the steps after the
        // loop.
        window.OnCommand(1054 + k);
    }
    // Ids 1051 to 1053 set mode 1 to 3, while 1064 to 1066 set bracket 0 to 2. The loop ends with
    // mode 3, which the saved file is checked for below.
    for (std::uint32_t k = 0; k < 3; ++k) {
        window.OnCommand(1051 + k);
        EXPECT_EQ(o.printMode, static_cast<int>(k) + 1);
        window.OnCommand(1064 + k);
        EXPECT_EQ(o.printBracket, static_cast<int>(k));
    }
    window.Option().weaponText = "剣";
    window.OnCommand(1050);
    EXPECT_EQ(system_.GetClipboardText(), "剣\nなし\n");

    // Saved with the window.
    window.OnCommand(1058);
    window.DestroyWindow();
    // A separate IniFile reads the values back from disk, so they cannot come from the window's
    // own settings.
    settings::IniFile ini;
    ini.Open(settings::kSettingsFileName);
    EXPECT_EQ(ini.GetString("VeyraWS.PrintEreki", ""), "1");
    EXPECT_EQ(ini.GetString("VeyraWS.PrintMode", ""), "3");
}

TEST_F(EquipmentWindowShown, MenuShowsTheCurrentChoices) {
    ui::VeyraWSWindow& window = Open();
    window.Option().settings.printMode = 3;
    window.Option().settings.printBracket = 1;
    window.Option().settings.useReplace = true;
    // Pins the window to the bottom left, which the position submenu has to show as checked.
    window.OnCommand(1012);
    const platform::ui::Menu menu = window.BuildMenu();
    EXPECT_EQ(MenuTexts(menu.items), (std::vector<std::string>{"前面表示", "透過", "-", "表示", "-", "位置", "-",
                                                               "クリップボードにコピー", "-", "閉じる"}));
    std::vector<std::string> checked;
    std::vector<std::uint32_t> ids;
    // Index 3 is the display submenu. Separators have no command, so only string items add their
    // id.
    for (const MenuItem& item : menu.items[3].items) {
        if (item.checked) checked.push_back(item.text);
        if (item.kind == MenuItem::Kind::kString) ids.push_back(item.id);
    }
    // Weapon, shield and automatic size are checked by default; the other three come from the
    // settings made above.
    EXPECT_EQ(checked, (std::vector<std::string>{"3行で表示", "武器を表示", "盾を表示", "名称置換", "印ごとに括弧[]表示",
                                                 "サイズを自動調整"}));
    // 1063 stands last although its number is lower than the bracket ids: the menu's order is not
    // the order of the ids.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061,
                                               1062, 1064, 1065, 1066, 1063}));
    const auto& position = menu.items[5].items;
    ASSERT_EQ(position.size(), 2u);
    EXPECT_EQ(position[0].id, 1010u);
    EXPECT_FALSE(position[0].checked);
    EXPECT_EQ(position[1].text, "左下に固定");
    EXPECT_TRUE(position[1].checked);
}

TEST_F(EquipmentWindowShown, WidthFollowsTheTextOrTheLineCount) {
    ui::VeyraWSWindow& window = Open();
    const int h = window.LineHeight();
    Settings& o = window.Option().settings;
    EXPECT_EQ(window.TextWidth("abc\nabcde"), 3 * h + 6);
    o.autoResize = false;
    // Cells per line count: one line is widest with 177, three lines narrowest with 66. With
    // automatic sizing off, the 400 characters passed below have no influence, and a cell is one
    // larger than the line height.
    const int widths[] = {177, 126, 66};
    for (int mode = 1; mode <= 3; ++mode) {
        o.printMode = mode;
        EXPECT_EQ(window.TextWidth(std::string(400, 'x')), widths[mode - 1] * (h + 1) + 6);
    }
    window.SetShown(true);
    manager_.Update();
    // Moves the clock by exactly the timer's interval; the dispatch then handles the timer, after
    // which size and text are up to date.
    system_.AdvanceClock(1000);
    system_.DispatchPending();
    EXPECT_EQ(window.Width(), 66 * (h + 1) + 6);
    // The loop left printMode at 3, so the height is three lines, although only two have text
    // while the rings are off.
    EXPECT_EQ(window.Height(), 3 * (h + 1) + 6);
    EXPECT_TRUE(Headless(window).Frame().HasText("なし　\nなし　"));
}

TEST_F(EquipmentWindowShown, PinnedBottomLeftOfTheGameWindowAndReadsInGame) {
    ui::VeyraWSWindow& window = Open();
    window.SetShown(true);
    window.OnCommand(1012);
    const game::GameAddress weapon = PutItem(300, 1, 0, "こんぼう");
    // Written into the hero's inventory in game memory instead of the snapshot, since a tick reads
    // the equipment from the game.
    Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kEquipment[0],
              weapon.Value());
    const int state = Tick([&] { manager_.Update(); });
    // The placement below holds only in this state, so the test stops if the tick did not reach
    // it.
    ASSERT_EQ(state, 5);
    // The game window is at (100, 50)-(740, 530).
    const platform::Rect placed = Headless(window).Placement();
    // Five to the right of the game window's left edge at 100.
    EXPECT_EQ(placed.left, 105);
    // Two lines of height h + 1 plus 6 make the window's height; another 5 keeps it above the game
    // window's bottom edge, which gives the 11.
    EXPECT_EQ(placed.top, 530 - (window.LineHeight() + 1) * 2 - 11);
    EXPECT_EQ(window.Option().weaponText, "こんぼう ");

    // Hidden: nothing is read.
    window.SetShown(false);
    // A marker that a read would overwrite, since the club is still equipped in the game.
    window.Option().weaponText = "x";
    Tick([&] { manager_.Update(); });
    EXPECT_EQ(window.Option().weaponText, "x");
}

}  // namespace
