/*
 * Pins down what each settings block reads from the INI file and writes to it: key names,
 * defaults, bounds and key order. Table-driven tests write a small file, load the blocks and
 * compare fields, or save a block and compare the file's keys. The round-trip tests go further:
 * they load a block, empty the file and save the block again, so what stands in the file
 * afterwards must have passed through the block's fields. A new setting therefore usually needs an
 * entry in several of these tables, at the position where the saver writes its key.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "settings/veyra_hack_settings.h"
#include "settings/veyra_history_settings.h"
#include "settings/veyra_lap_time_settings.h"
#include "settings/veyra_monster2_settings.h"
#include "settings/veyra_monster_settings.h"
#include "settings/veyra_network_option.h"
#include "settings/veyra_time_settings.h"
#include "settings/veyra_tools_option.h"
#include "settings/veyra_ws_settings.h"
#include "game/util/paths.h"
#include "settings_test_dir.h"

using namespace game;
using namespace settings;

namespace {

using SettingsCatalogueTest = SettingsDirTest;

// The blocks that can be built without arguments, all loaded from the same file. VeyraHackSettings
// needs a HackOptions to work on and has its own wrapper, HackBlock, further down.
struct AllSettings {
    VeyraToolsOption main;
    VeyraNetworkOption network;
    VeyraWSSettings ws;
    VeyraTimeSettings time;
    VeyraLapTimeSettings lapTime;
    VeyraMonsterSettings monster;
    VeyraMonster2Settings monster2;
    VeyraHistorySettings history;

    void LoadAll() {
        main.LoadIni();
        network.LoadIni();
        ws.LoadIni();
        time.LoadIni();
        lapTime.LoadIni();
        monster.LoadIni();
        monster2.LoadIni();
        history.LoadIni();
    }
};

// One row of the defaults table: the file holds at most this one key, and one field is checked
// after loading.
struct DefaultCase {
    const char* section;
    const char* key;
    std::optional<std::string> text;  // nothing: the key is absent
    // Returns int so that numbers and switches fit one table; the rows for bool fields convert
    // with int(...).
    std::function<int(const AllSettings&)> field;
    int expected;
};

TEST_F(SettingsCatalogueTest, DefaultsAndBoundsOfEveryTable) {
    // Values outside the allowed range are handled in two ways. Modes fall back to a fixed value:
    // Priority 0 and 3 give 1, and PrintMode 4 gives 2. Refresh times are moved to the nearest
    // bound: 5 gives 10 and 2000000 gives 1000000. The fallback need not equal the default:
    // PrintBracket is 2 when absent but 0 when it is 3 or -1. HttpPort has no such bound at this
    // level, so 70000 is kept.
    const std::vector<DefaultCase> cases = {
        {"Main", "VeyraWindowPosX", std::nullopt, [](const AllSettings& s) { return s.main.gameWindowX; }, 0},
        {"Main", "VeyraWindowPosY", "-40", [](const AllSettings& s) { return s.main.gameWindowY; }, -40},
        {"Main", "HttpPort", std::nullopt, [](const AllSettings& s) { return s.main.httpPort; }, 0},
        {"Main", "HttpPort", "70000", [](const AllSettings& s) { return s.main.httpPort; }, 70000},
        {"Main", "Priority", std::nullopt, [](const AllSettings& s) { return s.main.priority; }, 1},
        {"Main", "Priority", "0", [](const AllSettings& s) { return s.main.priority; }, 1},
        {"Main", "Priority", "3", [](const AllSettings& s) { return s.main.priority; }, 1},
        {"Main", "Priority", "2", [](const AllSettings& s) { return s.main.priority; }, 2},
        {"Main", "VeyraWindowSize", "17", [](const AllSettings& s) { return s.main.gameWindowSize; }, 0},
        {"Main", "VeyraWindowSize", "-1", [](const AllSettings& s) { return s.main.gameWindowSize; }, 0},
        {"Main", "VeyraWindowSize", "16", [](const AllSettings& s) { return s.main.gameWindowSize; }, 16},
        {"Main", "VeyraWindowMove", "2", [](const AllSettings& s) { return int(s.main.keepGameWindowPosition); }, 1},
        {"Main", "MutekiBug", "true", [](const AllSettings& s) { return int(s.main.mutekiBug); }, 0},
        {"VeyraNetwork", "Port", std::nullopt, [](const AllSettings& s) { return s.network.port; }, 57777},
        {"VeyraNetwork", "CPort", std::nullopt, [](const AllSettings& s) { return s.network.clientPort; }, 57777},
        {"VeyraNetwork", "LogLevel", "4", [](const AllSettings& s) { return s.network.LogLevel(); }, 0},
        {"VeyraNetwork", "LogLevel", "-1", [](const AllSettings& s) { return s.network.LogLevel(); }, 0},
        {"VeyraNetwork", "LogLevel", "3", [](const AllSettings& s) { return s.network.LogLevel(); }, 3},
        {"VeyraWS", "PrintMode", std::nullopt, [](const AllSettings& s) { return s.ws.printMode; }, 2},
        {"VeyraWS", "PrintMode", "4", [](const AllSettings& s) { return s.ws.printMode; }, 2},
        {"VeyraWS", "PrintMode", "0", [](const AllSettings& s) { return s.ws.printMode; }, 2},
        {"VeyraWS", "PrintMode", "1", [](const AllSettings& s) { return s.ws.printMode; }, 1},
        {"VeyraWS", "PrintBracket", std::nullopt, [](const AllSettings& s) { return s.ws.printBracket; }, 2},
        {"VeyraWS", "PrintBracket", "3", [](const AllSettings& s) { return s.ws.printBracket; }, 0},
        {"VeyraWS", "PrintBracket", "-1", [](const AllSettings& s) { return s.ws.printBracket; }, 0},
        {"VeyraWS", "PrintBracket", "1", [](const AllSettings& s) { return s.ws.printBracket; }, 1},
        {"VeyraWS", "RefreshTime", std::nullopt, [](const AllSettings& s) { return s.ws.refreshTime; }, 1000},
        {"VeyraWS", "RefreshTime", "5", [](const AllSettings& s) { return s.ws.refreshTime; }, 10},
        {"VeyraWS", "RefreshTime", "2000000", [](const AllSettings& s) { return s.ws.refreshTime; }, 1000000},
        {"VeyraWS", "PrintShield", std::nullopt, [](const AllSettings& s) { return int(s.ws.printShield); }, 1},
        {"VeyraWS", "PrintRing", std::nullopt, [](const AllSettings& s) { return int(s.ws.printRing); }, 0},
        {"VeyraWS", "AutoResize", std::nullopt, [](const AllSettings& s) { return int(s.ws.autoResize); }, 1},
        {"VeyraTime", "refreshTime_", "5", [](const AllSettings& s) { return s.time.refreshTime; }, 10},
        {"VeyraTime", "PrintTime", std::nullopt, [](const AllSettings& s) { return int(s.time.printTime); }, 1},
        {"VeyraTime", "PrintPcTime", std::nullopt, [](const AllSettings& s) { return int(s.time.printPcTime); }, 0},
        {"VeyraLapTime", "refreshTime_", "1000001", [](const AllSettings& s) { return s.lapTime.refreshTime; },
         1000000},
        {"VeyraMonster", "PrintLine", std::nullopt, [](const AllSettings& s) { return s.monster.printLine; }, 1},
        {"VeyraMonster", "PrintLine", "0", [](const AllSettings& s) { return s.monster.printLine; }, 1},
        {"VeyraMonster", "PrintLine", "3", [](const AllSettings& s) { return s.monster.printLine; }, 3},
        {"VeyraMonster", "imv145", std::nullopt, [](const AllSettings& s) { return int(s.monster.shown[145]); }, 1},
        {"VeyraMonster", "imv007", "0", [](const AllSettings& s) { return int(s.monster.shown[7]); }, 0},
        {"VeyraMonster2", "Always000", std::nullopt,
         [](const AllSettings& s) { return int(s.monster2.alwaysShown[0]); }, 0},
        {"VeyraMonster2", "Always123", "1", [](const AllSettings& s) { return int(s.monster2.alwaysShown[123]); },
         1},
        {"VeyraMonster2", "PrintFloor", std::nullopt, [](const AllSettings& s) { return int(s.monster2.printFloor); },
         0},
        {"VeyraHistory", "ipah", std::nullopt, [](const AllSettings& s) { return s.history.ipah; }, 2},
        {"VeyraHistory", "ipmp", std::nullopt, [](const AllSettings& s) { return int(s.history.ipmp); }, 0},
        {"VeyraHistory", "ipri", std::nullopt, [](const AllSettings& s) { return s.history.ipri; }, 0},
        {"VeyraHistory", "iasd", std::nullopt, [](const AllSettings& s) { return int(s.history.iasd); }, 1},
        {"VeyraHistory", "iws8nn1", "1", [](const AllSettings& s) { return int(s.history.iws8nn1); }, 1},
    };
    for (const DefaultCase& c : cases) {
        // A row with text gives a file such as "[Main]\nPriority=3\n", and a row without text
        // gives an empty file.
        WriteIni(c.text ? "[" + std::string(c.section) + "]\n" + c.key + "=" + *c.text + "\n" : "");
        // Built anew for each row, so no value loaded for an earlier row can make a later one
        // pass.
        AllSettings settings;
        settings.LoadAll();
        EXPECT_EQ(c.field(settings), c.expected) << c.section << "." << c.key << " = " << c.text.value_or("(absent)");
    }
}

TEST_F(SettingsCatalogueTest, FreshFileTexts) {
    AllSettings settings;
    settings.LoadAll();
    EXPECT_EQ(settings.main.HeroName(), "ケルナ");
    // Without a SavePath key the path is the program's own folder, so the expected value has to be
    // asked for at run time.
    EXPECT_EQ(settings.main.savePath, GetExeDirectory());
    EXPECT_EQ(settings.network.clientAddress, "");
    EXPECT_EQ(settings.network.shareDeadHost, "");
    EXPECT_EQ(settings.ws.noWeaponText, "なし");
    EXPECT_EQ(settings.ws.noRing2Text, "なし");
    EXPECT_EQ(settings.lapTime.PrintFloorText(), "10,20,30,40,50,60,70,80,90,100");
}

// Keys written by each saver on a fresh file, in order; read-only keys never appear.
TEST_F(SettingsCatalogueTest, SaversWriteTheirKeysInTableOrder) {
    // The two monster sections differ in layout: VeyraMonster has its two single keys before the
    // list, VeyraMonster2 has its four after it.
    std::vector<std::string> monsterKeys = {"PrintLine", "AutoResize"};
    std::vector<std::string> monster2Keys;
    for (std::size_t i = 0; i < kMonsterListSize; ++i) {
        monsterKeys.push_back(MonsterListKey("imv", i));
        monster2Keys.push_back(MonsterListKey("Always", i));
    }
    monster2Keys.insert(monster2Keys.end(), {"PrintStatus", "PrintAttribute", "PrintFloor", "AutoResize"});
    // The expected keys come from MonsterListKey, so a changed key format could go unnoticed in
    // the comparison. This line ties it to a literal: two single keys come first, so position 9 is
    // entry 7, written with three digits.
    EXPECT_EQ(monsterKeys[9], "imv007");

    // Each saver works on a block that was never loaded, so the keys must come from SaveIni alone.
    // The lists are compared in order, and a key added to a block belongs here at the place where
    // it is written.
    const struct {
        const char* section;
        std::function<void()> save;
        std::vector<std::string> keys;
    } savers[] = {
        {"Main", [] { VeyraToolsOption().SaveIni(); },
         {"VeyraWindowPosX", "VeyraWindowPosY", "VeyraName", "HttpPort", "Priority", "VeyraWindowMove",
          "VeyraWindowSize", "ChangeRandomNumbers", "CheckVeyraStatus", "KillTenshu", "AddMapset", "DragonSet",
          "MutekiBug", "SavePath"}},
        {"VeyraNetwork", [] { VeyraNetworkOption().SaveIni(); },
         {"Port", "CAddress", "CPort", "LogLevel", "ShareDeadHost"}},
        {"VeyraWS", [] { VeyraWSSettings().SaveIni(); },
         {"DefaultStringWeapon", "DefaultStringShield", "DefaultStringRing1", "DefaultStringRing2", "PrintWeapon",
          "PrintShield", "PrintRing", "PrintThrow", "PrintEreki", "PrintHigi", "PrintPower", "PrintBlank",
          "UseReplace", "AutoResize", "PrintMode", "PrintBracket"}},
        {"VeyraTime", [] { VeyraTimeSettings().SaveIni(); },
         {"PrintTime", "PrintTime2", "PrintAllTurn", "PrintFloorTurn", "PrintExp", "PrintKilledMonster",
          "PrintRandomNumber", "PrintPcTime"}},
        {"VeyraLapTime", [] { VeyraLapTimeSettings().SaveIni(); }, {"PrintTime", "PrintFloor"}},
        {"VeyraMonster", [] { VeyraMonsterSettings().SaveIni(); }, monsterKeys},
        {"VeyraMonster2", [] { VeyraMonster2Settings().SaveIni(); }, monster2Keys},
        {"VeyraHistory", [] { VeyraHistorySettings().SaveIni(); },
         {"ipei", "iphi", "ipfi", "ipai", "ipci", "ipsi", "ipfm", "ipam", "ipft", "ipat", "ipah", "ipmp", "iptd",
          "ipud", "ipia", "ipma", "ipta", "ipic", "ipmc", "iptc", "iphc", "iptm", "ipra", "ipri", "iprm", "iprt",
          "iasd"}},
    };
    for (const auto& saver : savers) {
        // Saving keeps the keys and the order already in a file, so each saver starts from an
        // empty one to show its own order.
        WriteIni("");
        saver.save();
        EXPECT_EQ(KeysOf(saver.section), saver.keys) << saver.section;
    }
}

TEST_F(SettingsCatalogueTest, ReadOnlyKeysAndBoundedValuesSurviveSaves) {
    // RefreshTime=5 is loaded as 10, yet the file must still say 5 after the save because the
    // savers do not write that key. Priority is written, so its 7 is replaced by the bounded 1.
    WriteIni("[VeyraWS]\nRefreshTime=5\nDefaultString=---\n[VeyraTime]\nrefreshTime_=5\n"
             "[VeyraHistory]\niws8nn1=1\n[Main]\nPriority=7\n");
    AllSettings settings;
    settings.LoadAll();
    // There is no DefaultStringShield in the file, so the field takes the text of the shared
    // DefaultString.
    EXPECT_EQ(settings.ws.noShieldText, "---");
    settings.ws.SaveIni();
    settings.time.SaveIni();
    settings.history.SaveIni();
    settings.main.SaveIni();

    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_EQ(ini.GetString("VeyraWS.RefreshTime", ""), "5");
    EXPECT_EQ(ini.GetString("VeyraTime.refreshTime_", ""), "5");
    EXPECT_EQ(ini.GetString("VeyraHistory.iws8nn1", ""), "1");
    EXPECT_EQ(ini.GetString("Main.Priority", ""), "1");  // the bounded value is saved
    // The save has written the text taken over from DefaultString under the shield's own key,
    // which takes precedence from now on.
    EXPECT_EQ(ini.GetString("VeyraWS.DefaultStringShield", ""), "---");
    ini.PutString("VeyraWS.DefaultString", "none");
    ini.Save();
    settings.ws.LoadIni();
    EXPECT_EQ(settings.ws.noShieldText, "---");  // the saved text no longer follows DefaultString
}

// The default of PrintAttribute is the value just loaded for PrintStatus, so PrintStatus has to be
// read first. With neither key present the result is true, because PrintStatus itself defaults to
// true. A PrintAttribute key of its own wins over both.
TEST_F(SettingsCatalogueTest, PrintAttributeDefaultsToPrintStatus) {
    const struct {
        const char* file;
        bool attribute;
    } cases[] = {
        {"", true},
        {"[VeyraMonster2]\nPrintStatus=0\n", false},
        {"[VeyraMonster2]\nPrintStatus=1\n", true},
        {"[VeyraMonster2]\nPrintStatus=0\nPrintAttribute=1\n", true},
    };
    for (const auto& c : cases) {
        WriteIni(c.file);
        VeyraMonster2Settings settings;
        settings.LoadIni();
        EXPECT_EQ(settings.printAttribute, c.attribute) << c.file;
    }
}

// The text is split at commas, each part gives its leading number, and the numbers from 1 to 100
// are kept sorted and without duplicates. In the first case abc has no number, the second 10 is a
// duplicate, and 200 and 0 are out of range, which leaves 10, 20 and 30. A bad part drops only
// itself, never the rest of the list.
TEST_F(SettingsCatalogueTest, PrintFloorParse) {
    const struct {
        const char* text;
        std::vector<int> floors;
    } cases[] = {
        {"30,10,abc,10,200,0, 20", {10, 20, 30}},
        {"", {}},
        {",,,", {}},
        {"15F,1,100,101", {1, 15, 100}},
        {"-5,+7, \t8x", {7, 8}},
        {"99999999999,5", {5}},
    };
    for (const auto& c : cases) {
        VeyraLapTimeSettings settings;
        settings.ParsePrintFloor(c.text);
        EXPECT_EQ(settings.lapFloors, c.floors) << c.text;
    }

    WriteIni("[VeyraLapTime]\nPrintFloor=30,10,abc,10,200,0, 20\n");
    VeyraLapTimeSettings settings;
    settings.LoadIni();
    // What is stored is the cleaned list, not the text the user typed.
    settings.SaveIni();
    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_EQ(ini.GetString("VeyraLapTime.PrintFloor", ""), "10,20,30");

    // An empty value means no floors at all, unlike an absent key, which gives the ten default
    // floors.
    WriteIni("[VeyraLapTime]\nPrintFloor=\n");
    // The same object still holds 10, 20 and 30 from the load above, so loading has to replace the
    // list and not add to it.
    settings.LoadIni();
    EXPECT_TRUE(settings.lapFloors.empty());
    settings.SaveIni();
    // The key must be written even though the list is empty. If it were left out, the next load
    // would bring the ten default floors back.
    EXPECT_NE(ReadIni().find("PrintFloor=\n"), std::string::npos);
}

// The name is limited to 8 bytes, counted in an encoding where a kana takes two. A character that
// would cross the limit is dropped whole, so the result can be one byte shorter than allowed, as
// in the second case.
TEST_F(SettingsCatalogueTest, HeroNameIsCutOnACharacterBoundaryAndTerminated) {
    const struct {
        const char* file;
        const char* held;
    } cases[] = {
        {"あいうえおか", "あいうえ"},  // 12 bytes: 8 kept
        {"Aあいうえ", "Aあいう"},      // cutting at 8 would split え: 7 kept
        {"ABCDEFGHIJ", "ABCDEFGH"},
        {"ケルナ", "ケルナ"},
        {"", ""},
    };
    for (const auto& c : cases) {
        WriteIni(std::string("[Main]\nVeyraName=") + c.file + "\n");
        VeyraToolsOption option;
        option.LoadIni();
        EXPECT_EQ(option.HeroName(), c.held) << c.file;
        // The last element stays free for the terminator even when all 8 bytes are used, so the
        // buffer can be read as a C string.
        EXPECT_EQ(option.heroName.back(), '\0');
        option.SaveIni();
        IniFile ini;
        ini.Open(kSettingsFileName);
        // The save writes the shortened name, so the longer text from the file is gone after one
        // load and save.
        EXPECT_EQ(ini.GetString("Main.VeyraName", "?"), c.held);
    }
}

// The round trips: every stored key of a section, in file order, with a text
// other than the one a fresh file gives. The one list is both the file that is
// loaded and the file the save must write again, byte for byte.

struct KeyText {
    // The text must be in the exact form the saver writes, since files are compared byte for byte:
    // a switch is 1 here, although 2 would load as true as well.
    std::string key;
    std::string text;
    // Keys whose value follows this one when they are absent (key=text lines).
    std::vector<std::string> follows = {};
};

// Loads a block from the file, then saves it into an emptied file.
using LoadThenSave = std::function<void()>;

// The keys must stand in the order in which the block saves them, because the list is also the
// expected file. A tail has to start with its key name and an equals sign, as the key check cuts
// the name out of it.
struct SectionCase {
    std::string section;
    std::vector<KeyText> keys;
    LoadThenSave loadThenSave;
    // Written after the listed keys (the password, which has its own tests).
    std::string tail = {};
};

// Gives the hack settings the same shape as the other blocks: no constructor arguments, plus
// LoadIni and SaveIni. The options must be declared before the settings, because members are
// initialised in declaration order and the settings are built from them.
struct HackBlock {
    HackOptions options;
    VeyraHackSettings settings{options};
    void LoadIni() { settings.LoadIni(); }
    void SaveIni() const { settings.SaveIni(); }
};

// Gives every entry of a list the same text, so a caller picks the opposite of the list's default:
// "0" for imv and "1" for Always.
std::vector<KeyText> MonsterList(const char* prefix, const char* text) {
    std::vector<KeyText> keys;
    for (std::size_t i = 0; i < kMonsterListSize; ++i) keys.push_back({MonsterListKey(prefix, i), text});
    return keys;
}

// The 146 entries of a monster list share one loop: a few of them stand for all
// where each key is tried alone.
bool TriedAlone(const std::string& key) {
    // rfind with position 0 can only match at the start, so this tests for a prefix without
    // searching the whole key.
    const bool listEntry = key.rfind("imv", 0) == 0 || key.rfind("Always", 0) == 0;
    // The key needs at least three characters: with fewer the subtraction wraps round and substr
    // throws. The shortest key in the tables, AId, has exactly three.
    const std::string index = key.substr(key.size() - 3);
    // Keys outside the lists are always tried. Of the lists only the first entry, the last and one
    // between them are: imv007 is tried and imv008 is not.
    return !listEntry || index == "000" || index == "007" || index == "145";
}

// The first list is taken by value because it is extended and returned; the order of the arguments
// is the order in the file.
std::vector<KeyText> Joined(std::vector<KeyText> a, const std::vector<KeyText>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SettingsRoundTrip : public SettingsDirTest {
protected:
    template <class Block>
    LoadThenSave Cycle() {
        // The function holds a pointer to the fixture, so it may only be called while the test
        // that made it is running.
        return [this] {
            Block block;
            block.LoadIni();
            // Emptying the file between load and save is what gives the test its force. A save
            // keeps keys it does not know, so without this step a key that the block never reads
            // could survive in the file and look like a correct round trip.
            WriteIni("");
            block.SaveIni();
        };
    }

    // Keys the savers do not write, such as RefreshTime and iws8nn1, cannot be listed: they would
    // be lost when the file is emptied. Each text has to differ from the default, or a key that is
    // never read would still pass. PrintStatus names PrintAttribute=0 as a follower because the
    // absent key takes its value.
    std::vector<SectionCase> Cases() {
        return {
            {"Main",
             {{"VeyraWindowPosX", "-7"}, {"VeyraWindowPosY", "12345"}, {"VeyraName", "アスカ"},
              {"HttpPort", "8080"}, {"Priority", "2"}, {"VeyraWindowMove", "1"}, {"VeyraWindowSize", "16"},
              {"ChangeRandomNumbers", "1"}, {"CheckVeyraStatus", "1"}, {"KillTenshu", "1"}, {"AddMapset", "1"},
              {"DragonSet", "1"}, {"MutekiBug", "1"}, {"SavePath", "C:\\遊び\\captures"}},
             Cycle<VeyraToolsOption>()},
            {"VeyraNetwork",
             {{"Port", "1234"}, {"CAddress", "192.0.2.7"}, {"CPort", "4321"}, {"LogLevel", "3"},
              {"ShareDeadHost", "share.example:8080"}},
             Cycle<VeyraNetworkOption>()},
            {"VeyraWS",
             {{"DefaultStringWeapon", "素手"}, {"DefaultStringShield", "盾なし"}, {"DefaultStringRing1", "r1"},
              {"DefaultStringRing2", "r2"}, {"PrintWeapon", "0"}, {"PrintShield", "0"}, {"PrintRing", "1"},
              {"PrintThrow", "1"}, {"PrintEreki", "1"}, {"PrintHigi", "1"}, {"PrintPower", "1"},
              {"PrintBlank", "1"}, {"UseReplace", "1"}, {"AutoResize", "0"}, {"PrintMode", "3"},
              {"PrintBracket", "1"}},
             Cycle<VeyraWSSettings>()},
            {"VeyraTime",
             {{"PrintTime", "0"}, {"PrintTime2", "1"}, {"PrintAllTurn", "1"}, {"PrintFloorTurn", "1"},
              {"PrintExp", "1"}, {"PrintKilledMonster", "1"}, {"PrintRandomNumber", "1"}, {"PrintPcTime", "1"}},
             Cycle<VeyraTimeSettings>()},
            {"VeyraLapTime", {{"PrintTime", "0"}, {"PrintFloor", "5,55"}}, Cycle<VeyraLapTimeSettings>()},
            {"VeyraMonster", Joined({{"PrintLine", "3"}, {"AutoResize", "0"}}, MonsterList("imv", "0")),
             Cycle<VeyraMonsterSettings>()},
            {"VeyraMonster2",
             Joined(MonsterList("Always", "1"),
                    {{"PrintStatus", "0", {"PrintAttribute=0"}}, {"PrintAttribute", "0"}, {"PrintFloor", "1"},
                     {"AutoResize", "0"}}),
             Cycle<VeyraMonster2Settings>()},
            {"VeyraHistory",
             {{"ipei", "0"}, {"iphi", "0"}, {"ipfi", "0"}, {"ipai", "0"}, {"ipci", "0"}, {"ipsi", "0"},
              {"ipfm", "0"}, {"ipam", "0"}, {"ipft", "0"}, {"ipat", "0"}, {"ipah", "1"}, {"ipmp", "1"},
              {"iptd", "0"}, {"ipud", "0"}, {"ipia", "0"}, {"ipma", "0"}, {"ipta", "0"}, {"ipic", "0"},
              {"ipmc", "0"}, {"iptc", "0"}, {"iphc", "0"}, {"iptm", "1"}, {"ipra", "1"}, {"ipri", "10"},
              {"iprm", "1"}, {"iprt", "-3"}, {"iasd", "0"}},
             Cycle<VeyraHistorySettings>()},
            {"VeyraHack",
             {{"OptionShikibetsu", "1"}, {"OptionRing", "1"}, {"OptionShareItem", "1"}, {"LastHack", "412"},
              {"LastHackName", "MonsterPlus"}, {"SelectLastHack", "1"}, {"AId", "player-7"}},
             Cycle<HackBlock>(), "APass=\n"},
        };
    }

    // Builds the file with exactly the keys given, so the same function serves the full list and a
    // single key: for Priority alone it gives "[Main]\nPriority=2\n".
    static std::string FileOf(const SectionCase& c, const std::vector<KeyText>& keys) {
        std::string file = "[" + c.section + "]\n";
        for (const KeyText& k : keys) file += k.key + "=" + k.text + "\n";
        return file;
    }

    // Runs one whole cycle and returns what the save wrote. The text passed in is no longer in the
    // file when the save starts.
    std::string Saved(const SectionCase& c, const std::string& file) {
        WriteIni(file);
        c.loadThenSave();
        return ReadIni();
    }

    // `fresh` with the lines of `changed` (key=text each) in place of the lines of their keys.
    static std::string WithLines(const std::string& fresh, const std::vector<std::string>& changed) {
        std::istringstream lines(fresh);
        std::string out;
        std::string line;
        while (std::getline(lines, line)) {
            for (const std::string& change : changed) {
                // The part up to and including the equals sign is compared, so PrintTime= does not
                // match PrintTime2=. A header line has no equals sign: find gives npos, adding 1
                // wraps to 0, and the empty text equals no change, so headers pass through
                // untouched.
                if (line.substr(0, line.find('=') + 1) == change.substr(0, change.find('=') + 1)) line = change;
            }
            // getline removes the line end, so it is put back for every line; the result matches a
            // file that ends with a line break.
            out += line + "\n";
        }
        return out;
    }
};

TEST_F(SettingsRoundTrip, EveryKeyAtAnotherValueIsReadAndWrittenBackByteForByte) {
    for (const SectionCase& c : Cases()) {
        // The tail is part of the expected text too, so the hack section must write an empty APass
        // line after its other keys.
        const std::string file = FileOf(c, c.keys) + c.tail;
        EXPECT_EQ(Saved(c, file), file) << c.section;
    }
}

// A fresh file saves every key in file order; each key alone, at another
// value, changes its own line (and the lines that follow it) and no other.
TEST_F(SettingsRoundTrip, EachKeyReachesItsOwnFieldAndNoOther) {
    for (const SectionCase& c : Cases()) {
        // Loading an empty file and saving gives every written key at its default, the baseline
        // for the single changes below.
        const std::string fresh = Saved(c, "");
        std::vector<std::string> keys;
        for (const KeyText& k : c.keys) keys.push_back(k.key);
        // For the hack section this adds APass, cut from "APass=\n", so that the list of keys is
        // complete.
        if (!c.tail.empty()) keys.push_back(c.tail.substr(0, c.tail.find('=')));
        EXPECT_EQ(KeysOf(c.section), keys) << c.section;
        // The full round trip cannot see two switches that are swapped in both loading and saving
        // when both have the same text. Setting one key at a time can show when a key also touches
        // a field that belongs to another.
        for (const KeyText& k : c.keys) {
            if (!TriedAlone(k.key)) continue;
            // For PrintStatus this gives PrintAttribute=0 and PrintStatus=0: the file holds only
            // PrintStatus=0, and both lines must differ from the baseline.
            std::vector<std::string> changed = k.follows;
            changed.push_back(k.key + "=" + k.text);
            // The file holds this single key and all others take their defaults, so any other line
            // that moves away from the baseline points to a key bound to the wrong field.
            EXPECT_EQ(Saved(c, FileOf(c, {k})), WithLines(fresh, changed)) << c.section << "." << k.key;
        }
    }
}

// Checks the fields themselves. The round trips only compare text, so they would not notice a
// wrong default that is loaded and saved consistently.
TEST_F(SettingsCatalogueTest, FreshFileGivesEveryFieldItsDefault) {
    AllSettings s;
    HackBlock hack;
    s.LoadAll();
    hack.LoadIni();

    EXPECT_EQ(s.main.gameWindowX, 0);
    EXPECT_EQ(s.main.gameWindowY, 0);
    EXPECT_EQ(s.main.HeroName(), "ケルナ");
    EXPECT_EQ(s.main.httpPort, 0);
    EXPECT_EQ(s.main.priority, 1);
    EXPECT_FALSE(s.main.keepGameWindowPosition);
    EXPECT_EQ(s.main.gameWindowSize, 0);
    EXPECT_FALSE(s.main.changeRandomNumbers);
    EXPECT_FALSE(s.main.checkVeyraStatus);
    EXPECT_FALSE(s.main.killTenshu);
    EXPECT_FALSE(s.main.addMapset);
    EXPECT_FALSE(s.main.dragonSet);
    EXPECT_FALSE(s.main.mutekiBug);
    EXPECT_EQ(s.main.savePath, GetExeDirectory());

    EXPECT_EQ(s.network.port, 57777);
    EXPECT_EQ(s.network.clientAddress, "");
    EXPECT_EQ(s.network.clientPort, 57777);
    EXPECT_EQ(s.network.LogLevel(), 0);

    EXPECT_EQ(s.ws.noWeaponText, "なし");
    EXPECT_EQ(s.ws.noShieldText, "なし");
    EXPECT_EQ(s.ws.noRing1Text, "なし");
    EXPECT_EQ(s.ws.noRing2Text, "なし");
    EXPECT_EQ(s.ws.refreshTime, 1000);
    // The two arrays are matched by position, so a switch added to one needs its default at the
    // same place in the other. A failure does not say which switch differs.
    const bool wsSwitches[] = {s.ws.printWeapon, s.ws.printShield, s.ws.printRing,  s.ws.printThrow,
                               s.ws.printEreki,  s.ws.printHigi,   s.ws.printPower, s.ws.printBlank,
                               s.ws.useReplace,  s.ws.autoResize};
    const bool wsDefaults[] = {true, true, false, false, false, false, false, false, false, true};
    EXPECT_TRUE(std::equal(std::begin(wsSwitches), std::end(wsSwitches), std::begin(wsDefaults)));
    EXPECT_EQ(s.ws.printMode, 2);
    EXPECT_EQ(s.ws.printBracket, 2);

    EXPECT_EQ(s.time.refreshTime, 1000);
    const bool timeSwitches[] = {s.time.printTime,    s.time.printTime2,         s.time.printAllTurn,
                                 s.time.printFloorTurn, s.time.printExp,         s.time.printKilledMonster,
                                 s.time.printRandomNumber, s.time.printPcTime};
    const bool timeDefaults[] = {true, false, false, false, false, false, false, false};
    EXPECT_TRUE(std::equal(std::begin(timeSwitches), std::end(timeSwitches), std::begin(timeDefaults)));

    EXPECT_EQ(s.lapTime.refreshTime, 1000);
    EXPECT_TRUE(s.lapTime.printTime);
    EXPECT_EQ(s.lapTime.lapFloors, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

    EXPECT_EQ(s.monster.refreshTime, 1000);
    EXPECT_EQ(s.monster.printLine, 1);
    EXPECT_TRUE(s.monster.autoResize);
    // Counting the true entries checks the whole list at once: all 146 are on here, while in the
    // VeyraMonster2 list below none is.
    EXPECT_EQ(std::count(s.monster.shown.begin(), s.monster.shown.end(), true), 146);

    EXPECT_EQ(s.monster2.refreshTime, 1000);
    EXPECT_EQ(std::count(s.monster2.alwaysShown.begin(), s.monster2.alwaysShown.end(), true), 0);
    EXPECT_TRUE(s.monster2.printStatus);
    EXPECT_TRUE(s.monster2.printAttribute);
    EXPECT_FALSE(s.monster2.printFloor);
    EXPECT_TRUE(s.monster2.autoResize);

    const VeyraHistorySettings& h = s.history;
    // Holds iws8nn1 too, which is loaded but not written by the saver, so its default is not
    // covered by the round trips. The fields with a numeric default, such as ipah and iphc, are
    // compared one by one below.
    const bool historySwitches[] = {h.ipei, h.iphi, h.ipfi, h.ipai, h.ipci, h.ipsi, h.ipfm, h.ipam,
                                    h.ipft, h.ipat, h.ipmp, h.iptd, h.ipud, h.ipia, h.ipma, h.ipta,
                                    h.ipic, h.ipmc, h.iptc, h.iptm, h.ipra, h.iws8nn1, h.iasd};
    const bool historyDefaults[] = {true, true, true, true, true, true, true, true, true,  true,  false, true,
                                    true, true, true, true, true, true, true, false, false, false, true};
    EXPECT_TRUE(std::equal(std::begin(historySwitches), std::end(historySwitches), std::begin(historyDefaults)));
    EXPECT_EQ(h.ipah, 2);
    EXPECT_EQ(h.iphc, 2);
    EXPECT_EQ(h.ipri, 0);
    EXPECT_EQ(h.iprm, 0);
    EXPECT_EQ(h.iprt, 0);

    EXPECT_FALSE(hack.options.OptionShikibetsu);
    EXPECT_FALSE(hack.options.OptionRing);
    EXPECT_FALSE(hack.options.OptionShareItem);
    EXPECT_EQ(hack.options.AId, "");
    EXPECT_EQ(hack.options.APass, "");
    // The default is -1 and not 0, so an absent LastHack can be told apart from a stored 0.
    EXPECT_EQ(hack.settings.lastHack, -1);
    EXPECT_EQ(hack.settings.lastHackName, "");
    EXPECT_FALSE(hack.settings.selectLastHack);
}

}  // namespace
