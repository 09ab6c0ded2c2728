#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "settings/window_sections.h"

namespace settings {

// Entries of the monster list windows.
inline constexpr std::size_t kMonsterListSize = 146;

// Key of list entry `index`: the prefix and the index in three digits ("imv007").
std::string MonsterListKey(const char* prefix, std::size_t index);

// Settings of the monster list window, section "VeyraMonster".
class VeyraMonsterSettings {
public:
    std::string section{kSectionMonster};
    int printLine = 1;  // 1 this floor, 2 the next floor too, 3 the same with a blank line
    bool autoResize = true;
    std::array<bool, kMonsterListSize> shown = MakeAllShown_();  // per list entry
    int refreshTime = 1000;  // ms; read only

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);

private:
    static constexpr std::array<bool, kMonsterListSize> MakeAllShown_() {
        std::array<bool, kMonsterListSize> all{};
        all.fill(true);
        return all;
    }
};

}  // namespace settings
