/*
 * Ties each window key to the name of its section in the settings file. The constants serve as
 * section names for the option classes, and the table repeats them so that SectionOfWindow can go
 * from a key to the section at compile time or run time. Renaming a constant's text leaves values
 * stored under the old name unread.
 */
#pragma once

#include <array>
#include <string_view>

// Sections of the settings file, one per window.
inline constexpr std::string_view kSectionMain = "Main";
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

// Both views refer to string literals, which live for the whole program, so entries can be copied
// freely.
struct WindowSection {
    std::string_view windowKey;
    std::string_view section;
};

// Every window, in window key order.
inline constexpr std::array<WindowSection, 13> kWindowSections{{
    {"01Main", kSectionMain},
    {"02Setting", kSectionOption},
    {"03Ws", kSectionWs},
    {"04Time", kSectionTime},
    {"05LapTime", kSectionLapTime},
    {"06Hack", kSectionHack},
    {"07HackSub", kSectionHackSub},
    {"08HackSub2", kSectionHackSub2},
    {"09History", kSectionHistory},
    {"10Restart", kSectionRestart},
    {"11Monster", kSectionMonster},
    {"12Monster2", kSectionMonster2},
    {"14Network", kSectionNetwork},
}};

// Section of a window key; empty for an unknown key.
constexpr std::string_view SectionOfWindow(std::string_view windowKey) {
    // Compares whole keys, number included: "06Hack" gives "VeyraHack", while "Hack" or "06" finds
    // nothing.
    for (const WindowSection& entry : kWindowSections) {
        if (entry.windowKey == windowKey) return entry.section;
    }
    return {};
}
