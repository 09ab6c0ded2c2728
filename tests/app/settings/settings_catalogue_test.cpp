/*
 * Checks the settings classes against the INI file: which defaults and limits apply on loading,
 * which keys are written on saving, and in what order. Most tests write a small file, load one or
 * more settings objects, and then read fields or save and inspect the file. Loading and saving are
 * deliberately not mirror images: some keys are read but never written, and a few values fall back
 * on another key. A value limited on loading therefore reaches the file only if its saver writes
 * that key.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/veyra_history_settings.h"
#include "app/settings/veyra_lap_time_settings.h"
#include "app/settings/veyra_monster2_settings.h"
#include "app/settings/veyra_monster_settings.h"
#include "app/settings/veyra_network_option.h"
#include "app/settings/veyra_time_settings.h"
#include "app/settings/veyra_tools_option.h"
#include "app/settings/veyra_ws_settings.h"
#include "app/util/paths.h"
#include "settings_test_dir.h"

using namespace game;
using namespace settings;

namespace {

using SettingsCatalogueTest = SettingsDirTest;

// Holds all the settings objects side by side, so that a table row can pick a field from any of
// them and one load serves every section.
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

// A row describes a file with at most one key and the field value it must lead to.
struct DefaultCase {
    const char* section;
    const char* key;
    std::optional<std::string> text;  // nothing: the key is absent
    // Answers int for every field; rows on bool fields cast, so a single expected type serves the
    // whole table.
    std::function<int(const AllSettings&)> field;
    int expected;
};

// An absent key and a bad value do not always end the same way. PrintBracket is 2 when absent but
// 0 when out of range, while PrintMode gives 2 for both. Refresh times are clamped instead, 5 to
// 10 and 2000000 to 1000000, and HttpPort takes 70000 as it stands.
TEST_F(SettingsCatalogueTest, DefaultsAndBoundsOfEveryTable) {
    // Limits are tried from both sides where they matter: VeyraWindowSize accepts 16, but 17 and
    // -1 fall back to 0. For flags, the number 2 counts as true, whereas the word "true" is no
    // number and leaves the default.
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
        {"VeyraNetwork", "LogLevel", "4", [](const AllSettings& s) { return s.network.logLevel; }, 0},
        {"VeyraNetwork", "LogLevel", "-1", [](const AllSettings& s) { return s.network.logLevel; }, 0},
        {"VeyraNetwork", "LogLevel", "3", [](const AllSettings& s) { return s.network.logLevel; }, 3},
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
        // An absent key is tested with an entirely empty file, so the section is missing as well.
        // The text is dereferenced only on the branch where it exists.
        WriteIni(c.text ? "[" + std::string(c.section) + "]\n" + c.key + "=" + *c.text + "\n" : "");
        // New objects for each row, so a field cannot still hold the value of the row before.
        AllSettings settings;
        settings.LoadAll();
        EXPECT_EQ(c.field(settings), c.expected) << c.section << "." << c.key << " = " << c.text.value_or("(absent)");
    }
}

TEST_F(SettingsCatalogueTest, FreshFileTexts) {
    // No file is written first, so these are the texts a first start would give.
    AllSettings settings;
    settings.LoadAll();
    EXPECT_EQ(settings.main.HeroName(), "ケルナ");
    // With no saved path, the program's own folder is used.
    EXPECT_EQ(settings.main.savePath, GetExeDirectory());
    EXPECT_EQ(settings.network.clientAddress, "");
    EXPECT_EQ(settings.ws.noWeaponText, "なし");
    EXPECT_EQ(settings.ws.noRing2Text, "なし");
    EXPECT_EQ(settings.lapTime.JoinLapFloors(), "10,20,30,40,50,60,70,80,90,100");
}

// Keys written by each saver on a fresh file, in order; read-only keys never appear.
TEST_F(SettingsCatalogueTest, SaversWriteTheirKeysInTableOrder) {
    // The monster lists are too long to spell out and are built with the same key function and
    // size as the program uses. The other options stand before the list in one section and after
    // it in the other, and that order is part of the check.
    std::vector<std::string> monsterKeys = {"PrintLine", "AutoResize"};
    std::vector<std::string> monster2Keys;
    for (std::size_t i = 0; i < kMonsterListSize; ++i) {
        monsterKeys.push_back(MonsterListKey("imv", i));
        monster2Keys.push_back(MonsterListKey("Always", i));
    }
    monster2Keys.insert(monster2Keys.end(), {"PrintStatus", "PrintAttribute", "PrintFloor", "AutoResize"});
    // Guards the loop above: two options come first, so position 9 is entry 7, with its number
    // padded to three digits.
    EXPECT_EQ(monsterKeys[9], "imv007");

    // The savers work on newly made objects that were never loaded, so each must write its full
    // set of keys from defaults alone.
    const struct {
        const char* section;
        std::function<void()> save;
        std::vector<std::string> keys;
    } savers[] = {
        {"Main", [] { VeyraToolsOption().SaveIni(); },
         {"VeyraWindowPosX", "VeyraWindowPosY", "VeyraName", "HttpPort", "Priority", "VeyraWindowMove",
          "VeyraWindowSize", "ChangeRandomNumbers", "CheckVeyraStatus", "KillTenshu", "AddMapset", "DragonSet",
          "MutekiBug", "SavePath"}},
        {"VeyraNetwork", [] { VeyraNetworkOption().SaveIni(); }, {"Port", "CAddress", "CPort", "LogLevel"}},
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
        // Emptied for each saver, so keys left by the one before cannot hide a missing key or
        // change the order.
        WriteIni("");
        saver.save();
        // The whole list is compared, so an extra key fails as surely as a missing one.
        // RefreshTime and iws8nn1 are read elsewhere but must not turn up here.
        EXPECT_EQ(KeysOf(saver.section), saver.keys) << saver.section;
    }
}

TEST_F(SettingsCatalogueTest, ReadOnlyKeysAndBoundedValuesSurviveSaves) {
    // Two kinds of value share this file: keys that no saver writes, and Priority, which is saved.
    // The refresh times of 5 load as 10 and the Priority of 7 loads as 1.
    WriteIni("[VeyraWS]\nRefreshTime=5\nDefaultString=---\n[VeyraTime]\nrefreshTime_=5\n"
             "[VeyraHistory]\niws8nn1=1\n[Main]\nPriority=7\n");
    AllSettings settings;
    settings.LoadAll();
    // DefaultStringShield is missing from the file, so the shield text comes from the general
    // DefaultString.
    EXPECT_EQ(settings.ws.noShieldText, "---");
    settings.ws.SaveIni();
    settings.time.SaveIni();
    settings.history.SaveIni();
    settings.main.SaveIni();

    // Read back as raw text, because loading through the settings classes would apply the limits
    // again and hide what the file holds.
    IniFile ini;
    ini.Open(kSettingsFileName);
    // Still 5, although the object held 10 when it was saved: the saver leaves this key alone.
    EXPECT_EQ(ini.GetString("VeyraWS.RefreshTime", ""), "5");
    EXPECT_EQ(ini.GetString("VeyraTime.refreshTime_", ""), "5");
    EXPECT_EQ(ini.GetString("VeyraHistory.iws8nn1", ""), "1");
    EXPECT_EQ(ini.GetString("Main.Priority", ""), "1");  // the bounded value is saved
    EXPECT_EQ(ini.GetString("VeyraWS.DefaultStringShield", ""), "---");
    ini.PutString("VeyraWS.DefaultString", "none");
    // The change has to be in the file before the next LoadIni can see it.
    ini.Save();
    settings.ws.LoadIni();
    EXPECT_EQ(settings.ws.noShieldText, "---");  // the saved text no longer follows DefaultString
}

// A missing PrintAttribute takes the value of PrintStatus, and with both missing it is true. A
// PrintAttribute of its own wins, as in the last row, where it is 1 beside a PrintStatus of 0.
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

// The text is split at commas and each part gives its leading number. Parts without a usable
// number or outside 1 to 100 are dropped, and the rest is sorted without duplicates. In the first
// row abc, 200 and 0 fall out and the second 10 is merged, which leaves 10, 20, 30. In
// "15F,1,100,101" the F is ignored and both limits, 1 and 100, are kept.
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
    // Saving writes the parsed list and not the original text, so the file is tidied to
    // "10,20,30".
    settings.SaveIni();
    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_EQ(ini.GetString("VeyraLapTime.PrintFloor", ""), "10,20,30");

    // A key that is present but empty means no floors at all, unlike an absent key, which gives
    // the ten default floors. The object still holds three floors from above, so loading must also
    // replace the old list.
    WriteIni("[VeyraLapTime]\nPrintFloor=\n");
    settings.LoadIni();
    EXPECT_TRUE(settings.lapFloors.empty());
    settings.SaveIni();
    // The raw text is searched because GetString with an empty default could not tell an empty key
    // from a missing one.
    EXPECT_NE(ReadIni().find("PrintFloor=\n"), std::string::npos);
}

// At most 8 bytes of the name are kept, and a two-byte character is never split. A plus four such
// characters make 9 bytes; a cut at 8 would leave half a character, so the name ends after 7.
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
        // The last element stays NUL even for the longest names, so reading the name as a string
        // always finds its end.
        EXPECT_EQ(option.heroName.back(), '\0');
        // Saving writes the shortened name, so the part that was cut off is lost from the file as
        // well.
        option.SaveIni();
        IniFile ini;
        ini.Open(kSettingsFileName);
        // The "?" default shows up if the key is missing, which keeps that apart from the empty
        // name in the last row.
        EXPECT_EQ(ini.GetString("Main.VeyraName", "?"), c.held);
    }
}

}  // namespace
