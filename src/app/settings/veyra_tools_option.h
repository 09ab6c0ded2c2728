#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "app/settings/window_sections.h"

namespace settings {

// The main window's option object: the settings of the section "Main".
class VeyraToolsOption {
public:
    // The hero name buffer; the name itself takes at most 8 bytes.
    static constexpr std::size_t kHeroNameSize = 9;

    std::string section{kSectionMain};
    int gameWindowX = 0;
    int gameWindowY = 0;
    bool keepGameWindowPosition = false;
    int gameWindowSize = 0;  // client size preset, 0 = leave alone, 1 to 16
    bool changeRandomNumbers = false;
    bool checkVeyraStatus = false;
    bool killTenshu = false;
    bool addMapset = false;
    bool dragonSet = false;
    bool mutekiBug = false;
    std::array<char, kHeroNameSize> heroName{};  // Shift-JIS, zero bytes after the name
    bool renameRequest = false;                 // not stored
    std::string savePath;                       // capture folder
    int priority = 1;                           // 1 or 2
    int httpPort = 0;                           // 1 to 65535 starts the local HTTP server
    bool closing = false;                       // set once the main window is destroyed; never cleared
    std::map<std::string, bool*> shownFlags;    // window key -> that window's shown flag

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);

    // Keeps the longest start of `name` that fits the buffer with its
    // terminating zero, never half a two-byte character.
    void SetHeroName(std::string_view name);
    std::string HeroName() const;

    // The shown flag of the window with that key; null when there is none.
    bool* ShownFlagOf(const std::string& windowKey) const;
};

}  // namespace settings
