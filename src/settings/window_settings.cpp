/*
 * Loads and saves what windows have in common: colours, font, visibility and position.
 * WindowCommonSettings opens the settings file and lets its WindowDesign read or write the design
 * keys of the same section. Colours are stored as "RGB(r,g,b)" text, and numbers are bounded on
 * loading, so a hand-edited file cannot push sizes or window edges out of range.
 */
#include "settings/window_settings.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "settings/ini_file.h"
#include "settings/setting_number.h"
#include "settings/window_sections.h"

namespace settings {

namespace {

constexpr char kDefaultFontName[] = "ＭＳ ゴシック";

bool ScanLiteral(std::string_view& text, std::string_view literal) {
    // On a mismatch `text` is left untouched; a text shorter than the literal simply compares
    // unequal.
    if (text.substr(0, literal.size()) != literal) return false;
    text.remove_prefix(literal.size());
    return true;
}

}  // namespace

void WindowDesign::SetSection(std::string name) {
    section = std::move(name);
    // The font of the former section is dropped and stays unset until LoadIni; the colours keep
    // their old values.
    fontSize = 0;
    fontWeight = 0;
    fontName.clear();
}

void WindowDesign::SetFixedDesign_() {
    backColor = 0xFFFFFF;
    mainColor = 0;
    subColor = 0;
    fontSize = 12;
    fontWeight = 0;
    fontName = kDefaultFontName;
}

void WindowDesign::LoadIni(const IniFile& ini) {
    // The settings window ignores its stored design and gets black on white at size 12.
    if (section == kSectionOption) {
        SetFixedDesign_();
        return;
    }
    backColor = ParseColor(ini.GetString(IniKey(section, "BackColor"), "RGB(0, 0, 0)"));
    mainColor = ParseColor(ini.GetString(IniKey(section, "MainColor"), "RGB(255, 255, 255)"));
    subColor = ParseColor(ini.GetString(IniKey(section, "SubColor"), "RGB(0, 0, 1)"));
    fontSize = std::clamp(ini.GetInt(IniKey(section, "FontSize"), 14), kFontSizeMin, kFontSizeMax);
    // Values beyond the range move to the nearest bound: 1500 gives 1000.
    fontWeight = std::clamp(ini.GetInt(IniKey(section, "FontWeight"), 0), 0, 1000);
    fontName = ini.GetString(IniKey(section, "FontName"), kDefaultFontName);
}

void WindowDesign::SaveIni(IniFile& ini) const {
    ini.PutString(IniKey(section, "BackColor"), FormatColor(backColor));
    ini.PutString(IniKey(section, "MainColor"), FormatColor(mainColor));
    ini.PutString(IniKey(section, "SubColor"), FormatColor(subColor));
    ini.PutInt(IniKey(section, "FontSize"), fontSize);
    ini.PutInt(IniKey(section, "FontWeight"), fontWeight);
    ini.PutString(IniKey(section, "FontName"), fontName);
}

// Any mismatch or a part outside 0 to 255 gives 0, black. Blanks are accepted before a number but
// not before a comma, and nothing after the third number is checked, not even the closing
// parenthesis.
ColorRef WindowDesign::ParseColor(const std::string& text) {
    std::string_view rest = text;
    int parts[3] = {};
    if (!ScanLiteral(rest, "RGB(")) return 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !ScanLiteral(rest, ",")) return 0;
        // One "%d" of a scanf pattern: blanks, an optional sign, digits.
        std::optional<int> number = ParseLeadingInt(rest, rest);
        if (!number || *number < 0 || *number > 255) return 0;
        parts[i] = *number;
    }
    // Red is the lowest byte: "RGB(255, 0, 16)" gives 255 + 0 + 1048576 = 0x1000FF.
    return static_cast<ColorRef>(parts[0] + parts[1] * 256 + parts[2] * 65536);
}

std::string WindowDesign::FormatColor(ColorRef color) {
    // Written without blanks, which ParseColor reads equally well: 0x1000FF becomes
    // "RGB(255,0,16)".
    return "RGB(" + std::to_string(color & 0xFF) + "," + std::to_string((color >> 8) & 0xFF) + "," +
           std::to_string((color >> 16) & 0xFF) + ")";
}

void WindowCommonSettings::LoadIni(bool shownDefault, int& left, int& top) {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // Must precede design.LoadIni, which builds its keys from this name.
    design.SetSection(section);
    design.LoadIni(ini);
    shown = ini.GetBool(IniKey(section, "Show"), shownDefault);
    topMost = ini.GetBool(IniKey(section, "TopMost"), true);
    transparency = ini.GetBool(IniKey(section, "Transparency"), false);
    position = ini.GetInt(IniKey(section, "Position"), 0);
    // The position goes to the caller through `left` and `top` and is not kept here, so SaveIni
    // needs it passed in again.
    left = std::clamp(ini.GetInt(IniKey(section, "WindowLeft"), 300), kWindowEdgeMin, kWindowEdgeMax);
    top = std::clamp(ini.GetInt(IniKey(section, "WindowTop"), 300), kWindowEdgeMin, kWindowEdgeMax);
}

void WindowCommonSettings::SaveIni(int left, int top) const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // The design writes under its own copy of the section name, set by LoadIni; changing `section`
    // without reloading would split the keys over two sections.
    design.SaveIni(ini);
    ini.PutBool(IniKey(section, "Show"), shown);
    ini.PutBool(IniKey(section, "TopMost"), topMost);
    ini.PutBool(IniKey(section, "Transparency"), transparency);
    ini.PutInt(IniKey(section, "WindowTop"), top);
    ini.PutInt(IniKey(section, "WindowLeft"), left);
    ini.PutInt(IniKey(section, "Position"), position);
    ini.Save();
}

}  // namespace settings
