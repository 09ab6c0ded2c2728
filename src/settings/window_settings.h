#pragma once

#include <cstdint>
#include <string>

namespace settings {

class IniFile;

// Windows colour value 0x00BBGGRR.
using ColorRef = std::uint32_t;

// Bounds applied right after reading, so that sizes and positions made from
// them stay far from the int range: a window's left and top edge within the
// coordinates the system places windows at, a font's height (negative: the
// character height) within 100 pixels either way.
inline constexpr int kWindowEdgeMin = -32768;
inline constexpr int kWindowEdgeMax = 32767;
inline constexpr int kFontSizeMin = -100;
inline constexpr int kFontSizeMax = 100;

// Colours and font of a window, kept in the window's section.
class WindowDesign {
public:
    std::string section;
    int fontSize = 0;
    int fontWeight = 0;  // 0 to 1000, 0 = the system's default weight
    std::string fontName;
    ColorRef mainColor = 0;  // text
    ColorRef subColor = 0;   // text edge
    ColorRef backColor = 0;  // background and transparency key

    // Sets the section and clears the font until the next load.
    void SetSection(std::string name);
    // The settings window's design is fixed and never read.
    void LoadIni(const IniFile& ini);
    void SaveIni(IniFile& ini) const;

    // "RGB(r,g,b)" to a colour; 0 for a text that does not match or a part outside 0 to 255.
    static ColorRef ParseColor(const std::string& text);
    static std::string FormatColor(ColorRef color);

private:
    void SetFixedDesign_();
};

// The keys that every window keeps besides its design: shown, always on top,
// transparency, pin preset and the window's position.
class WindowCommonSettings {
public:
    std::string section;
    WindowDesign design;
    bool shown = false;
    bool topMost = true;
    bool transparency = false;
    int position = 0;  // pin command id, 0 when none was chosen

    // Opens the settings file and reads the design and the common keys;
    // `shownDefault` is the shown state the window was created with.
    void LoadIni(bool shownDefault, int& left, int& top);
    // Opens the settings file, puts the design and the common keys and writes it.
    void SaveIni(int left, int top) const;
};

}  // namespace settings
