#pragma once

#include <array>
#include <string>

#include "settings/veyra_monster_settings.h"
#include "settings/window_sections.h"

namespace settings {

// Settings of the second monster list window, section "VeyraMonster2".
class VeyraMonster2Settings {
public:
    std::string section{kSectionMonster2};
    std::array<bool, kMonsterListSize> alwaysShown{};  // per list entry
    bool printStatus = true;
    bool printAttribute = true;
    bool printFloor = false;
    bool autoResize = true;
    int refreshTime = 1000;  // ms; read only

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);
};

}  // namespace settings
