/*
 * Runs the INI store, the number parsing behind it and the guarded save against a settings file in
 * the fixture's folder. Most tests follow one path: write raw text, open it with IniFile, put
 * values under "Section.Key" names, save, then compare the text on disk or reopen it in a second
 * IniFile. Comparing whole files catches changes in order, stray lines and lost keys that a lookup
 * would miss. The failure tests check the other side: a refused load or save leaves the bytes as
 * they were.
 */
#include "settings/ini_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/safe_save.h"
#include "settings/setting_number.h"
#include "game/util/paths.h"
#include "settings_test_dir.h"

using namespace game;
using namespace settings;

namespace {

class IniFileTest : public SettingsDirTest {
protected:
    // What a save leaves in the folder.
    std::vector<std::string> FolderNames() const {
        // directory_iterator promises no order, so the names come back unsorted. The callers here
        // expect exactly one name; a test that expects several would have to sort first.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST(IniSettingNumber, ParsesWholeDecimalIntsOnly) {
    // Blanks around a number are dropped, but the rest must be one signed decimal that fits an
    // int, so " 7 " gives 7 while "1 2" and "+-5" give nothing. The lowest int is spelt
    // -2147483647 - 1 because the literal 2147483648 does not fit an int before the minus sign is
    // applied.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"12ab", std::nullopt},        {"0x10", std::nullopt}, {"true", std::nullopt},
        {"", std::nullopt},            {"   ", std::nullopt}, {"99999999999", std::nullopt},
        {"-99999999999", std::nullopt}, {" 7 ", 7},            {"\t-12\r", -12},
        {"+5", 5},                     {"+-5", std::nullopt},  {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"1 2", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSettingInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(IniSettingNumber, LeadingIntIgnoresTheRest) {
    EXPECT_EQ(ParseLeadingInt(" 15F"), 15);
    EXPECT_EQ(ParseLeadingInt("-3x"), -3);
    EXPECT_EQ(ParseLeadingInt("abc"), std::nullopt);
    // Too many digits give nothing rather than a value cut to the int range, even though the text
    // does start with digits.
    EXPECT_EQ(ParseLeadingInt("99999999999"), std::nullopt);
    EXPECT_EQ(ParseLeadingInt(""), std::nullopt);
}

TEST_F(IniFileTest, GetIntAndGetBoolFallBackToTheDefault) {
    WriteIni("[S]\nA=12ab\nB=0x10\nC=true\nD=\nE=99999999999\nF= 7 \nG=2\nH=-1\n");
    IniFile ini;
    ini.Open(kSettingsFileName);
    // The value 12ab has a leading 12, but GetInt wants the whole text to be a number, so the
    // default 5 comes back. The empty D and the overflowing E end the same way, and only the
    // padded F is read.
    EXPECT_EQ(ini.GetInt("S.A", 5), 5);
    EXPECT_EQ(ini.GetInt("S.B", 5), 5);
    EXPECT_EQ(ini.GetInt("S.C", 5), 5);
    EXPECT_EQ(ini.GetInt("S.D", 5), 5);
    EXPECT_EQ(ini.GetInt("S.E", 5), 5);
    EXPECT_EQ(ini.GetInt("S.F", 5), 7);
    EXPECT_EQ(ini.GetInt("S.Missing", 5), 5);
    EXPECT_EQ(ini.GetInt("Nowhere.A", 5), 5);
    EXPECT_TRUE(ini.GetBool("S.C", true));  // "true" is no number: the default
    EXPECT_FALSE(ini.GetBool("S.C", false));
    // Any number other than zero counts as true, so 2 and -1 both pass. The default is false here,
    // so the true can only come from the file.
    EXPECT_TRUE(ini.GetBool("S.G", false));
    EXPECT_TRUE(ini.GetBool("S.H", false));
    // An empty value is the empty string, not the default.
    EXPECT_EQ(ini.GetString("S.D", "x"), "");
    EXPECT_EQ(ini.GetString("S.Missing", "x"), "x");
}

TEST_F(IniFileTest, SaveKeepsUnknownSectionsKeysAndTheirOrder) {
    // The sections and keys are deliberately not in alphabetical order, so a writer that sorted
    // them would fail the comparison below.
    WriteIni("[Zeta]\nb=2\na= spaced value \n[Main]\nUnknown=ケルナ\\x\nPriority=2\n[Alpha]\nk=v\n");
    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_EQ(ini.GetString("Main.Unknown", ""), "ケルナ\\x");
    ini.PutInt("Main.Priority", 1);
    ini.PutString("Main.Added", "なし");
    ini.PutBool("New.Flag", true);
    ini.Save();
    // Blanks around a value are gone after the round trip, a changed key keeps its line, an added
    // key goes to the end of its section and a new section to the end of the file.
    EXPECT_EQ(ReadIni(),
              "[Zeta]\nb=2\na=spaced value\n"
              "[Main]\nUnknown=ケルナ\\x\nPriority=1\nAdded=なし\n"
              "[Alpha]\nk=v\n"
              "[New]\nFlag=1\n");
    // The settings file must be alone in the folder afterwards: a save may leave no temporary or
    // backup file behind.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"VeyraTools.ini"});
}

TEST_F(IniFileTest, MissingFileIsCreatedEmpty) {
    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_TRUE(std::filesystem::exists(IniPath()));
    EXPECT_EQ(std::filesystem::file_size(IniPath()), 0u);
    EXPECT_EQ(ini.GetInt("Main.Priority", 1), 1);
    EXPECT_EQ(SjisToPath(ini.Path()), IniPath());
}

TEST_F(IniFileTest, BrokenFileThrowsAndStaysByteIdentical) {
    // In order: a line without an equals sign, a key given twice in one section, a section header
    // that is not closed, and a line with an empty key.
    const std::string broken[] = {
        "[Main]\nPriority=1\nこの行は壊れている\n",
        "[Main]\nPriority=1\nPriority=2\n",
        "[Main\nPriority=1\n",
        "[Main]\n=1\n",
    };
    for (const std::string& bytes : broken) {
        WriteIni(bytes);
        IniFile ini;
        EXPECT_THROW(ini.Open(kSettingsFileName), std::exception) << bytes;
        // The raw bytes are compared because a failed Open must not write anything, not even a
        // tidied form of the same text.
        EXPECT_EQ(RawIni(), bytes);
    }
}

TEST_F(IniFileTest, FailedSaveLeavesTheOldFileAndIsReportedOnce) {
    const std::string original = "[Main]\nPriority=2\n";
    WriteIni(original);
    // A read-only file is not replaced.
    std::filesystem::permissions(IniPath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);

    IniFile ini;
    // Only the write permission was taken away, so loading still works and the failure shows up in
    // Save.
    ini.Open(kSettingsFileName);
    ini.PutInt("Main.Priority", 1);
    EXPECT_THROW(ini.Save(), std::exception);
    EXPECT_EQ(RawIni(), original);

    std::vector<std::string> reports;
    SetSettingsFailureReporter([&](const std::string& message) { reports.push_back(message); });
    auto save = [&] { ini.Save(); };
    EXPECT_FALSE(SaveSettingsSafely(save, "Main"));
    // Throwing an int checks that exceptions not derived from std::exception are stopped as well
    // and turned into false.
    EXPECT_FALSE(SaveSettingsSafely([] { throw 42; }, "Other"));
    EXPECT_TRUE(SaveSettingsSafely([] {}, "Fine"));
    // ASSERT stops the test here when no report came, since the next lines read reports[0].
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Main"), std::string::npos);
    EXPECT_NE(reports[0].find("read-only"), std::string::npos) << reports[0];
    EXPECT_EQ(RawIni(), original);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"VeyraTools.ini"});
    std::filesystem::permissions(IniPath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// A key outside any section loads; a section of the same name then takes its
// place, and other such keys stay, so every later save works.
TEST_F(IniFileTest, KeyOutsideAnySectionNeverStopsASave) {
    WriteIni("Main=1\nLoose=kept\n[Other]\nA=1\n");
    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_EQ(ini.GetInt("Main.Priority", 1), 1);
    ini.PutInt("Main.Priority", 2);
    ASSERT_NO_THROW(ini.Save());
    // A key without a section has to stand before the first header, because after one it would be
    // read as part of that section.
    EXPECT_EQ(ReadIni(), "Loose=kept\n[Main]\nPriority=2\n[Other]\nA=1\n");
    IniFile again;
    again.Open(kSettingsFileName);
    EXPECT_EQ(again.GetInt("Main.Priority", 1), 2);
    again.PutInt("Main.Priority", 1);
    EXPECT_NO_THROW(again.Save());
}

TEST_F(IniFileTest, StoredTextsNeverHoldALineBreak) {
    // Each carriage return or line feed turns into one space, and blanks at the ends are gone when
    // the text is read: "a\r\nb" becomes a, two spaces, b. In the last case a kept line break
    // would have written a second [Main] header and another Priority line into the file.
    const struct {
        std::string put;
        std::string read;
    } cases[] = {
        {"ケルナ\n", "ケルナ"},
        {"a\r\nb", "a  b"},
        {"one\ntwo\rthree", "one two three"},
        {"\n[Main]\nPriority=5", "[Main] Priority=5"},
    };
    for (const auto& c : cases) {
        WriteIni("[Main]\nPriority=2\n");
        IniFile ini;
        ini.Open(kSettingsFileName);
        ini.PutString("Main.VeyraName", c.put);
        ini.Save();
        IniFile again;
        ASSERT_NO_THROW(again.Open(kSettingsFileName)) << RawIni();
        EXPECT_EQ(again.GetString("Main.VeyraName", "?"), c.read);
        EXPECT_EQ(again.GetInt("Main.Priority", 0), 2);
    }
}

#ifndef _WIN32
// Opening a link for writing goes through to its target, so a save that simply opened this name
// would overwrite the victim's text.
TEST_F(IniFileTest, SaveNeverWritesThroughALinkPlantedBesideTheFile) {
    const auto victim = dir_ / "victim";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the link is made.
    std::ofstream(victim) << "untouched";
    std::filesystem::create_symlink(victim, dir_ / "VeyraTools.ini.tmp");
    IniFile ini;
    ini.Open(kSettingsFileName);
    ini.PutInt("Main.Priority", 2);
    ini.Save();
    EXPECT_EQ(ReadIni(), "[Main]\nPriority=2\n");
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "untouched");
}

// The file holds the account id: a file the program creates is the user's
// alone; a file the user made keeps its permissions.
TEST_F(IniFileTest, NewFileIsPrivateAndAnOldOneKeepsItsPermissions) {
    namespace fs = std::filesystem;
    const auto groupAndOthers = fs::perms::group_all | fs::perms::others_all;
    IniFile ini;
    ini.Open(kSettingsFileName);
    // Open created this file, so it has to be private before the first Save as well as after it.
    EXPECT_EQ(fs::status(IniPath()).permissions() & groupAndOthers, fs::perms::none);
    ini.PutInt("Main.Priority", 2);
    ini.Save();
    EXPECT_EQ(fs::status(IniPath()).permissions() & groupAndOthers, fs::perms::none);

    // The user's choice is now readable by all, and the next save must carry those bits over
    // instead of making the file private again.
    fs::permissions(IniPath(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    ini.Save();
    EXPECT_EQ(fs::status(IniPath()).permissions() & groupAndOthers, fs::perms::group_read | fs::perms::others_read);
}
#endif

}  // namespace

TEST_F(IniFileTest, LoadTextDropsCarriageReturnsAndKeepsTheTreeWhenBroken) {
    IniFile ini;
    ini.LoadText("[Replace]\r\nこんぼう=棍棒\r\na.b=x\r\n");
    EXPECT_EQ(ini.GetString("Replace.こんぼう", ""), "棍棒");
    // A dot separates the parts of a name in a lookup, so the key a.b in the text is not reachable
    // as "Replace.a.b" and the default comes back.
    EXPECT_EQ(ini.GetString("Replace.a.b", "none"), "none");
    EXPECT_THROW(ini.LoadText("[Replace]\nこんぼう\n"), std::exception);
    // The failed load must leave the entries of the earlier one in place, not an empty or
    // half-filled tree.
    EXPECT_EQ(ini.GetString("Replace.こんぼう", ""), "棍棒");
    EXPECT_EQ(IniFile::Folder(), dir_);
}
