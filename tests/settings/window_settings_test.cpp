/*
 * Checks how window positions, colours and fonts pass between the ini text and the settings
 * objects in both directions. Most tests write a section by hand, load it and compare the fields
 * with the expected defaults or bounds. Saves are compared with the file's text, so key order and
 * number format count as well. The section name has to be set before a load, since it selects the
 * part of the file that is read.
 */
#include "settings/window_settings.h"

#include "settings_test_dir.h"

using namespace settings;

namespace {

using WindowSettingsTest = SettingsDirTest;

// Red sits in the lowest byte, so RGB(10,20,30) is 0x1E140A. As with scanf, white space before a
// number is skipped, and the closing bracket and what follows it are not required. Text that does
// not match, or a component outside 0 to 255, gives 0 for the whole colour.
TEST(WindowColor, ParseColorFollowsTheScanPattern) {
    const struct {
        const char* text;
        ColorRef expected;
    } cases[] = {
        {"RGB(0, 0, 1)", 0x010000},
        {"RGB(255,255,255)", 0xFFFFFF},
        {"RGB(10,20,30", 10 + 20 * 256 + 30 * 65536},
        {"RGB(10,20,30) and more", 10 + 20 * 256 + 30 * 65536},
        {"RGB(\t1,\n2, +3)", 1 + 2 * 256 + 3 * 65536},
        {"RGB(256,0,0)", 0},
        {"RGB(-1,0,0)", 0},
        {"RGB(0,0,99999999999)", 0},
        {"rgb(1,2,3)", 0},
        {"blue", 0},
        {"", 0},
        {" RGB(1,2,3)", 0},
        {"RGB(1 ,2,3)", 0},  // the ',' must follow the number at once
        {"RGB(1,2)", 0},
        {"RGB(1,2,x)", 0},
        {"RGB(--5,0,0)", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowDesign::ParseColor(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(WindowDesign::FormatColor(0x010000), "RGB(0,0,1)");
    // The bytes from the lowest up are 0x40, 0x80 and 0xFF, which read as 64, 128 and 255.
    EXPECT_EQ(WindowDesign::FormatColor(0x00FF8040), "RGB(64,128,255)");
}

TEST_F(WindowSettingsTest, FreshFileGivesDefaultsAndSavesInKeyOrder) {
    WindowCommonSettings main;
    main.section = "Main";
    int left = 0;
    int top = 0;
    // The first argument is the value of Show for a section that has no such key yet.
    main.LoadIni(true, left, top);
    EXPECT_EQ(left, 300);
    EXPECT_EQ(top, 300);
    EXPECT_TRUE(main.shown);
    EXPECT_TRUE(main.topMost);
    EXPECT_FALSE(main.transparency);
    EXPECT_EQ(main.position, 0);
    EXPECT_EQ(main.design.section, "Main");
    EXPECT_EQ(main.design.backColor, 0u);
    EXPECT_EQ(main.design.mainColor, 0xFFFFFFu);
    EXPECT_EQ(main.design.subColor, 0x010000u);
    EXPECT_EQ(main.design.fontSize, 14);
    EXPECT_EQ(main.design.fontWeight, 0);
    EXPECT_EQ(main.design.fontName, "ＭＳ ゴシック");

    WindowCommonSettings time;
    time.section = "VeyraTime";
    time.LoadIni(false, left, top);
    EXPECT_FALSE(time.shown);

    main.position = 1012;
    main.SaveIni(-20, 5000);
    // The design keys come before the window keys, and the top is written before the left although
    // SaveIni takes the left first.
    EXPECT_EQ(ReadIni(),
              "[Main]\nBackColor=RGB(0,0,0)\nMainColor=RGB(255,255,255)\nSubColor=RGB(0,0,1)\n"
              "FontSize=14\nFontWeight=0\nFontName=ＭＳ ゴシック\n"
              "Show=1\nTopMost=1\nTransparency=0\nWindowTop=5000\nWindowLeft=-20\nPosition=1012\n");
    // Show=1 from the file wins over the default of false passed here.
    main.LoadIni(false, left, top);
    EXPECT_EQ(left, -20);
    EXPECT_EQ(top, 5000);
    EXPECT_EQ(main.position, 1012);
    EXPECT_TRUE(main.shown);
}

TEST_F(WindowSettingsTest, FontWeightIsBoundedAndTheOptionDesignIsFixed) {
    WriteIni("[VeyraWS]\nFontWeight=5000\nFontSize=-3\nBackColor=RGB(1,2,3)\n"
             "[VeyraTime]\nFontWeight=-3\n"
             "[Option]\nBackColor=RGB(1,2,3)\nFontSize=40\nFontName=x\n");
    IniFile ini;
    ini.Open(kSettingsFileName);
    WindowDesign design;
    design.SetSection("VeyraWS");
    design.LoadIni(ini);
    // The weight is held within 0 to 1000: 5000 becomes 1000 and, below, -3 becomes 0.
    EXPECT_EQ(design.fontWeight, 1000);
    EXPECT_EQ(design.fontSize, -3);
    EXPECT_EQ(design.backColor, 0x030201u);
    design.SetSection("VeyraTime");
    design.LoadIni(ini);
    EXPECT_EQ(design.fontWeight, 0);

    WindowCommonSettings option;
    option.section = "Option";
    int left = 0;
    int top = 0;
    option.LoadIni(false, left, top);
    // The values written under [Option] are ignored on loading, and the save below replaces them
    // with the fixed design.
    EXPECT_EQ(option.design.backColor, 0xFFFFFFu);
    EXPECT_EQ(option.design.mainColor, 0u);
    EXPECT_EQ(option.design.subColor, 0u);
    EXPECT_EQ(option.design.fontSize, 12);
    EXPECT_EQ(option.design.fontName, "ＭＳ ゴシック");
    option.SaveIni(left, top);
    // The file has changed since the first Open, so it is opened again to see the saved values.
    ini.Open(kSettingsFileName);
    EXPECT_EQ(ini.GetString("Option.BackColor", ""), "RGB(255,255,255)");
    EXPECT_EQ(ini.GetString("Option.FontSize", ""), "12");
}

// Positions and font sizes are bounded before any size is made from them.
TEST_F(WindowSettingsTest, GeometryAndFontSizeAreBoundedOnReading) {
    // Positions are held within -32768 to 32767 and font sizes within -100 to 100, with the limits
    // themselves allowed. A font size of 0 is kept and does not fall back to the default of 14,
    // while missing positions become 300.
    const struct {
        const char* file;
        int left, top, fontSize;
    } cases[] = {
        {"WindowLeft=2147483600\nWindowTop=-2147483648\nFontSize=-2147483648\n", 32767, -32768, -100},
        {"WindowLeft=-40000\nWindowTop=40000\nFontSize=5000\n", -32768, 32767, 100},
        {"WindowLeft=-40\nWindowTop=1200\nFontSize=-3\n", -40, 1200, -3},
        {"WindowLeft=32767\nWindowTop=-32768\nFontSize=100\n", 32767, -32768, 100},
        {"FontSize=0\n", 300, 300, 0},
    };
    for (const auto& c : cases) {
        WriteIni(std::string("[VeyraTime]\n") + c.file);
        WindowCommonSettings time;
        time.section = "VeyraTime";
        int left = 0;
        int top = 0;
        time.LoadIni(false, left, top);
        EXPECT_EQ(left, c.left) << c.file;
        EXPECT_EQ(top, c.top) << c.file;
        EXPECT_EQ(time.design.fontSize, c.fontSize) << c.file;
    }
}

TEST_F(WindowSettingsTest, EveryCommonKeyAtAnotherValueIsWrittenBackByteForByte) {
    // Each value differs from its default, so a key that is not loaded shows up as a changed line
    // after the save.
    const std::string file =
        "[VeyraWS]\nBackColor=RGB(1,2,3)\nMainColor=RGB(4,5,6)\nSubColor=RGB(7,8,9)\nFontSize=-20\n"
        "FontWeight=700\nFontName=メイリオ\nShow=1\nTopMost=0\nTransparency=1\nWindowTop=-5\nWindowLeft=1900\n"
        "Position=1014\n";
    WriteIni(file);
    WindowCommonSettings ws;
    ws.section = "VeyraWS";
    int left = 0;
    int top = 0;
    ws.LoadIni(false, left, top);
    // Empties the file, so the saved text can only come from the fields in memory.
    WriteIni("");
    ws.SaveIni(left, top);
    EXPECT_EQ(ReadIni(), file);
}

}  // namespace
