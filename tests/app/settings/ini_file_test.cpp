/*
 * Checks how numbers are parsed from settings text and how the INI file is opened, read, changed
 * and saved. Values are kept as text, and the typed getters fall back to the caller's default when
 * the text is missing or not a number. The tests compare the file itself as well, since saving
 * must preserve what the program does not know, and a broken file or a failed save must leave the
 * old bytes in place.
 */
#include "app/settings/ini_file.h"

#include <optional>
#include <stdexcept>

#include "app/settings/safe_save.h"
#include "app/settings/setting_number.h"
#include "app/util/paths.h"
#include "settings_test_dir.h"

using namespace game;
using namespace settings;

namespace {

using IniFileTest = SettingsDirTest;

TEST(IniSettingNumber, ParsesWholeDecimalIntsOnly) {
    // Blanks around the number are allowed, but anything else in the text or a value outside int
    // gives nothing. The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an
    // int literal.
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

// Unlike the strict parser, this one stops at the first character that is not part of the number.
// An overflowing number still gives nothing and is not clamped.
TEST(IniSettingNumber, LeadingIntIgnoresTheRest) {
    EXPECT_EQ(ParseLeadingInt(" 15F"), 15);
    EXPECT_EQ(ParseLeadingInt("-3x"), -3);
    EXPECT_EQ(ParseLeadingInt("abc"), std::nullopt);
    EXPECT_EQ(ParseLeadingInt("99999999999"), std::nullopt);
    EXPECT_EQ(ParseLeadingInt(""), std::nullopt);
}

TEST_F(IniFileTest, GetIntAndGetBoolFallBackToTheDefault) {
    WriteIni("[S]\nA=12ab\nB=0x10\nC=true\nD=\nE=99999999999\nF= 7 \nG=2\nH=-1\n");
    IniFile ini;
    ini.Open(kSettingsFileName);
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
    // Any number other than 0 counts as true, so 2 and -1 do as well.
    EXPECT_TRUE(ini.GetBool("S.G", false));
    EXPECT_TRUE(ini.GetBool("S.H", false));
    // An empty value is the empty string, not the default.
    EXPECT_EQ(ini.GetString("S.D", "x"), "");
    EXPECT_EQ(ini.GetString("S.Missing", "x"), "x");
}

TEST_F(IniFileTest, SaveKeepsUnknownSectionsKeysAndTheirOrder) {
    WriteIni("[Zeta]\nb=2\na= spaced value \n[Main]\nUnknown=ケルナ\\x\nPriority=2\n[Alpha]\nk=v\n");
    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_EQ(ini.GetString("Main.Unknown", ""), "ケルナ\\x");
    // A changed key keeps its place, a new key goes to the end of its section, and a new section
    // to the end of the file.
    ini.PutInt("Main.Priority", 1);
    ini.PutString("Main.Added", "なし");
    ini.PutBool("New.Flag", true);
    ini.Save();
    EXPECT_EQ(ReadIni(),
              "[Zeta]\nb=2\na=spaced value\n"
              "[Main]\nUnknown=ケルナ\\x\nPriority=1\nAdded=なし\n"
              "[Alpha]\nk=v\n"
              "[New]\nFlag=1\n");
    // Saving goes through this temporary name, so none may remain after a success.
    EXPECT_FALSE(std::filesystem::exists(IniPath().string() + ".tmp"));
}

TEST_F(IniFileTest, MissingFileIsCreatedEmpty) {
    IniFile ini;
    ini.Open(kSettingsFileName);
    EXPECT_TRUE(std::filesystem::exists(IniPath()));
    EXPECT_EQ(std::filesystem::file_size(IniPath()), 0u);
    EXPECT_EQ(ini.GetInt("Main.Priority", 1), 1);
    EXPECT_EQ(SjisToPath(ini.Path()), IniPath());
}

// Four kinds of damage: a line without "=", a repeated key, an unclosed section header and an
// empty key.
TEST_F(IniFileTest, BrokenFileThrowsAndStaysByteIdentical) {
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
        // Raw bytes are compared, so even a changed line ending would show.
        EXPECT_EQ(RawIni(), bytes);
    }
}

TEST_F(IniFileTest, FailedSaveLeavesTheOldFileAndIsReportedOnce) {
    const std::string original = "[Main]\nPriority=2\n";
    WriteIni(original);
    // The temporary file's place is taken by a folder, so nothing can be written.
    std::filesystem::create_directories(dir_ / "VeyraTools.ini.tmp" / "inside");

    IniFile ini;
    // Opening still works, because the blocked temporary name matters only for saving.
    ini.Open(kSettingsFileName);
    ini.PutInt("Main.Priority", 1);
    EXPECT_THROW(ini.Save(), std::exception);
    EXPECT_EQ(RawIni(), original);

    std::vector<std::string> reports;
    SetSettingsFailureReporter([&](const std::string& message) { reports.push_back(message); });
    // Whether a failure was already reported is remembered program-wide; without this an earlier
    // test could swallow the report.
    ResetSettingsFailureReportForTesting();
    auto save = [&] { ini.Save(); };
    EXPECT_FALSE(SaveSettingsSafely(save, "Main"));
    // Something that is not a std::exception must be caught too. It is the second failure, so it
    // adds no report.
    EXPECT_FALSE(SaveSettingsSafely([] { throw 42; }, "Other"));
    EXPECT_TRUE(SaveSettingsSafely([] {}, "Fine"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Main"), std::string::npos);
    EXPECT_EQ(RawIni(), original);
    // The reporter holds a reference to the local list and must be gone before that list is.
    SetSettingsFailureReporter(nullptr);
    ResetSettingsFailureReportForTesting();
}

}  // namespace
