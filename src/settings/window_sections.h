/*
 * Names the program's windows and the settings section that belongs to each. The two sets of names
 * are separate because they differ, so code holding a window key gets its section through
 * SectionOfWindow, which searches the table. A new window needs a key, a section and a table
 * entry, and the table's written-out size must grow with it.
 */
#pragma once

#include <array>
#include <string_view>

namespace settings {

// Keys of the windows; the window manager iterates its windows in their order.
inline constexpr char kWindowKeyMain[] = "01Main";
// The two-digit prefix makes plain string order equal numeric order: "09History" sorts before
// "10Restart", whereas "9History" would sort after it. A container sorted by key, such as a
// std::map, therefore keeps the window order.
inline constexpr char kWindowKeySetting[] = "02Setting";
inline constexpr char kWindowKeyWs[] = "03Ws";
inline constexpr char kWindowKeyTime[] = "04Time";
inline constexpr char kWindowKeyLapTime[] = "05LapTime";
inline constexpr char kWindowKeyHack[] = "06Hack";
inline constexpr char kWindowKeyHackSub[] = "07HackSub";
inline constexpr char kWindowKeyHackSub2[] = "08HackSub2";
inline constexpr char kWindowKeyHistory[] = "09History";
inline constexpr char kWindowKeyRestart[] = "10Restart";
inline constexpr char kWindowKeyMonster[] = "11Monster";
inline constexpr char kWindowKeyMonster2[] = "12Monster2";
inline constexpr char kWindowKeyNetwork[] = "14Network";

// Sections of the settings file, one per window.
inline constexpr std::string_view kSectionMain = "Main";
// The section name does not follow from the window key here: "02Setting" stores under "Option".
inline constexpr std::string_view kSectionOption = "Option";
inline constexpr std::string_view kSectionWs = "VeyraWS";
inline constexpr std::string_view kSectionTime = "VeyraTime";
inline constexpr std::string_view kSectionLapTime = "VeyraLapTime";
inline constexpr std::string_view kSectionHack = "VeyraHack";
inline constexpr std::string_view kSectionHackSub = "VeyraHackSub";
inline constexpr std::string_view kSectionHackSub2 = "VeyraHackSub2";
inline constexpr std::string_view kSectionHistory = "VeyraHistory";
inline constexpr std::string_view kSectionRestart = "VeyraRestart";
inline constexpr std::string_view kSectionMonster = "VeyraMonster";
inline constexpr std::string_view kSectionMonster2 = "VeyraMonster2";
inline constexpr std::string_view kSectionNetwork = "VeyraNetwork";

// Both views point at the constants above, which live as long as the program, so entries can be
// copied freely.
struct WindowSection {
    std::string_view windowKey;
    std::string_view section;
};

// Every window, in window key order.
inline constexpr std::array<WindowSection, 13> kWindowSections{{
    {kWindowKeyMain, kSectionMain},
    {kWindowKeySetting, kSectionOption},
    {kWindowKeyWs, kSectionWs},
    {kWindowKeyTime, kSectionTime},
    {kWindowKeyLapTime, kSectionLapTime},
    {kWindowKeyHack, kSectionHack},
    {kWindowKeyHackSub, kSectionHackSub},
    {kWindowKeyHackSub2, kSectionHackSub2},
    {kWindowKeyHistory, kSectionHistory},
    {kWindowKeyRestart, kSectionRestart},
    {kWindowKeyMonster, kSectionMonster},
    {kWindowKeyMonster2, kSectionMonster2},
    {kWindowKeyNetwork, kSectionNetwork},
}};

// Section of a window key; empty for an unknown key.
constexpr std::string_view SectionOfWindow(std::string_view windowKey) {
    for (const WindowSection& entry : kWindowSections) {
        // The whole key must match, prefix and case included: "04Time" gives "VeyraTime", but
        // "Time" gives an empty view.
        if (entry.windowKey == windowKey) return entry.section;
    }
    return {};
}

}  // namespace settings
